#pragma once
#include "forms/controls.h"

#include <QTimer>
#include <QWidget>

namespace k04d {

// The window "sobre": the splash at program start, the About box afterwards.
class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    AboutWindow();

    // The load step: centre, topmost, first emblem frame, show, then the mode.
    void load();

    const Controls &controls() const { return m_controls; }
    QTimer *timer1() { return &m_timer1; }
    QTimer *timer2() { return &m_timer2; }

    // The long About message of the notepad picture; contact is the address to write to,
    // empty when the build names none.
    static QString longAboutText(const QString &contact);

    // The window's texts as a screen reader hears them with its title (the
    // About box; the splash goes by itself).
    QString heardText() const;

    // Timer2: the emblem shows the next of its three frames.
    void nextEmblemFrame();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void openMainMenu();

    Controls m_controls;
    QTimer m_timer1;
    QTimer m_timer2;
    bool m_closingByTimer = false;
};

} // namespace k04d
