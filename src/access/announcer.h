#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace k04d {

// What a screen reader hears of a window beyond its controls' names. Qt gives
// no announcement event, so a moment the learner sees (a new question, a
// verdict, a gap) becomes the description of the control that has or is about
// to get the focus: a screen reader speaks a focused control's description
// when it changes, and reads it with the control when the focus arrives.
class Announcer : public QObject
{
    Q_OBJECT
public:
    // Ctrl+L in `window` says what `report` gives (the log and the count).
    Announcer(QWidget *window, std::function<QString()> report);

    // The lasting description of a control: what it holds now.
    static void describe(QWidget *control, const QString &text);
    // Said once on the control with the focus; its own description comes back
    // when the focus moves on.
    void say(const QString &text);
    // Ctrl+L.
    void sayReport();

    static QString reportKeyText();

private:
    void focusMoved(QWidget *old);

    QWidget *m_window;
    std::function<QString()> m_report;
    QPointer<QWidget> m_saidOn;
    QString m_said;
    QString m_before;
};

} // namespace k04d
