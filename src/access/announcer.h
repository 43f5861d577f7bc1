#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace k04d {

class Notice;

// What a screen reader hears of a window beyond its controls' names, at the
// moment the learner sees it. A control's description is read with it when the
// focus arrives; while it keeps the focus, a change of its description is
// silent (Qt 6.4's AT-SPI bridge sends the object, not the new text, and Orca
// cannot speak that). So what appears while the focus stays is said through a
// notice: a control without size or focus whose showing a screen reader
// speaks as a notification.
class Announcer : public QObject
{
    Q_OBJECT
public:
    // Ctrl+L in `window` says what `report` gives (the log and the count).
    Announcer(QWidget *window, std::function<QString()> report);

    // The description of a control, read with it when the focus arrives.
    static void describe(QWidget *control, const QString &text);
    // Read with the control this once, `news` first; once the focus has left
    // it, its description is `lasting` alone.
    void describeOnce(QWidget *control, const QString &news, const QString &lasting);
    // What the control stands for now (`lasting`), after what just happened
    // (`news`, for example the verdict): said at once if the control has the
    // focus, else read with it when the focus arrives.
    void announce(QWidget *control, const QString &lasting, const QString &news = QString());
    // A new `lasting` text for the control, heard when the focus next arrives;
    // news waiting to be read with it stays in front.
    void refresh(QWidget *control, const QString &lasting);
    // Said at once, wherever the focus is.
    void say(const QString &text);
    // Ctrl+L.
    void sayReport();

private:
    void focusLeft(QWidget *old);

    std::function<QString()> m_report;
    Notice *m_notice;
    QPointer<QWidget> m_onceOn;
    QString m_lasting;
    QString m_news;
};

} // namespace k04d
