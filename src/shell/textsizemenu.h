#pragma once
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace k04d {

// Options -> Text size, in the main menu and in every exercise window: the
// sizes, the chosen one checked, those too large for the screen greyed with
// the reason as their tooltip; Larger and Smaller with their keys; and, when
// the window shows a smaller size than chosen, a line that says so.
class TextSizeMenu : public QObject
{
    Q_OBJECT
public:
    // `title` carries the access key, translated in the window's own context.
    TextSizeMenu(QMenu *options, QWidget *window, const QString &title);

    QMenu *menu() const { return m_menu; }
    QAction *sizeItem(int percent) const;
    QAction *noteItem() const { return m_note; }

    // Check marks, greyed sizes and the note, as they stand now; done as the menu opens.
    void update();

private:
    QWidget *m_window;
    QMenu *m_menu;
    QList<QAction *> m_sizes;
    QAction *m_larger;
    QAction *m_smaller;
    QAction *m_note;
};

} // namespace k04d
