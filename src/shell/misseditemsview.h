#pragma once
#include <QTableView>

namespace k04d {

// The list of a run's missed items: the columns before the rule as wide as
// their contents, narrowed (and wrapped) where they would leave the rule less
// than two fifths of the list; the rule, last, takes the room left and wraps,
// each row as high as its lines. Fitted again whenever the list changes width.
class MissedItemsView : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;

    // After setModel, and after the list shows other items.
    void fit();

protected:
    // The scroll area's resize events are those of the list's visible part.
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace k04d
