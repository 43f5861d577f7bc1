#pragma once
#include <QString>

class QAbstractItemModel;
class QLabel;
class QTableView;
class QWidget;

namespace k04d {

class ReachableButton;

// What the Results window and the class view build alike.

// A list of whole rows, read only, its columns' titles on the left; Tab
// leaves it for the next control, as in the rest of the program. A view of
// a class of its own may be given to be set up so.
QTableView *listView(const QString &name, QAbstractItemModel *model, QTableView *view = nullptr);

// The label above a control, whose access key goes to it; the control is
// heard by the label's words.
QLabel *labelFor(QWidget *buddy, const QString &name, const QString &caption);

// A button that stays in the Tab order while greyed, heard with its reason,
// with the program's button keys.
ReachableButton *listWindowButton(const QString &name, const QString &caption);

// A window about to be shown, in the middle of the free area of the screen
// of `from` (or its own), no larger than that area leaves room for its frame.
void centreOnScreen(QWidget *window, const QWidget *from);

} // namespace k04d
