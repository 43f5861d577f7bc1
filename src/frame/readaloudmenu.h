#pragma once
#include <QObject>
#include <QString>

class QAction;
class QMenu;

namespace k04d {

// The Options menu's "Read aloud" and "Say again" of an exercise window. While
// Read aloud is on, every Hungarian text the window confirms is given to the
// program's voice once, and Say again repeats the last of them. Without a
// Hungarian voice both items are disabled and say why in their tooltip.
class ReadAloudMenu : public QObject
{
    Q_OBJECT
public:
    ReadAloudMenu(QMenu *options, QObject *parent);

    // Speaks a confirmed Hungarian text when Read aloud is on.
    void say(const QString &hungarian);

    QAction *readAloudItem() const { return m_readAloud; }
    QAction *sayAgainItem() const { return m_sayAgain; }

private:
    void toggle(bool on);
    void sayAgain();
    // Enabled state, check mark and tooltips from the switch and the voice.
    void update();

    QAction *m_readAloud;
    QAction *m_sayAgain;
    QString m_last;
};

} // namespace k04d
