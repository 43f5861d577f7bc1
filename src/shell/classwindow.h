#pragma once
#include "classview/classfolder.h"
#include "classview/classsummary.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace k04d {

class Announcer;
class CellTableModel;
class ReachableButton;
class TableReader;

// The class view, for a teacher: the learners' files found in one folder
// (classview/classfolder), per exercise the number of learners and the
// median score of their last whole runs, the items most of them missed with
// what they typed most often, and the files skipped with the reason. The
// summary can be exported as CSV. One for the whole program, like Results.
class ClassWindow : public QWidget
{
    Q_OBJECT
public:
    ClassWindow();

    // Reads the folder's files and shows them.
    void openFolder(const QString &folder);
    QString folder() const { return m_read.path; }
    // Started with --class: closing the window ends the program.
    void setEndsProgram(bool ends);

    // Before the window is shown or brought forward: the summary line becomes
    // what a screen reader hears with the window's name; the focus goes to
    // the exercises.
    void prepareOpening();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showMissedOfSelection();
    void updateButtons();
    void exportSummary();
    void chooseFolder();
    void tell(const QString &text);

    ClassFolder m_read;
    QList<ExerciseOfClass> m_exercises;
    CellTableModel *m_exerciseModel;
    CellTableModel *m_itemModel;
    CellTableModel *m_fileModel;
    QLabel *m_summary;
    QTableView *m_exerciseList;
    QTableView *m_itemList;
    QTableView *m_fileList;
    QLabel *m_status;
    ReachableButton *m_export;
    ReachableButton *m_another;
    Announcer *m_announcer = nullptr;
    TableReader *m_exerciseReader = nullptr;
};

// Opens the class view over `folder` next to the window that asked and
// brings it forward. Builds it the first time.
ClassWindow *showClassWindow(const QString &folder, QWidget *from = nullptr);

// The class view if it was built and not yet deleted, or nullptr.
ClassWindow *classWindow();

} // namespace k04d
