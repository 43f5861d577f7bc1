#pragma once
#include <QObject>

class QAction;
class QMenu;

namespace k04d {

// The Options menu's "Explain mistakes" of an exercise window: while it is
// checked, the wrong-answer and solution boxes name the rule behind the right
// answer. One switch for every window, kept for the next start.
class ExplainMenu : public QObject
{
    Q_OBJECT
public:
    ExplainMenu(QMenu *options, QObject *parent);

    QAction *item() const { return m_item; }

private:
    QAction *m_item;
};

} // namespace k04d
