#pragma once
#include <QObject>

class QAction;
class QMenu;

namespace k04d {

// Options -> Colours, in the main menu and in every exercise window: follow the
// desktop, or light, dark or high contrast; the choice checked.
class ColoursMenu : public QObject
{
    Q_OBJECT
public:
    // `title` carries the access key, translated in the window's own context.
    ColoursMenu(QMenu *options, QObject *parent, const QString &title);

    QMenu *menu() const { return m_menu; }
    // The check mark on the choice as it stands now.
    void update();

private:
    QMenu *m_menu;
};

} // namespace k04d
