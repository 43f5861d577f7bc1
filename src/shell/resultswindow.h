#pragma once
#include "record/runrecord.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTableView;

namespace k04d {

class Announcer;
class MissedItemModel;
class MissedItemsView;
class ProgressChart;
class ReachableButton;
class RunTableModel;
class TableReader;

// The Results window: every finished run the run log holds, newest first,
// with a summary per exercise, the missed items of the selected run and a
// chart of the progress in its exercise; the
// runs can be saved for a spreadsheet, copied, or forgotten. One for the whole
// program, owned by no other window, not modal, like the handbook's window.
class ResultsWindow : public QWidget
{
    Q_OBJECT
public:
    ResultsWindow();

    // The runs of the selected rows, newest first.
    QList<RunRecord> selectedRuns() const;

    // Before the window is shown or brought forward: the summary becomes what
    // a screen reader hears with the window's name, and the focus goes to the
    // selected run, which is heard.
    void prepareOpening();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateSummary();
    void updateNotice();
    void updateButtons();
    void showMissedOfSelection();
    void selectNewestIfNone();
    void saveAs();
    void copy();
    void forgetAll();
    void openClassView();
    void tell(const QString &text);

    RunTableModel *m_runModel;
    MissedItemModel *m_missedModel;
    QLabel *m_notice;
    QLabel *m_summary;
    QTableView *m_runs;
    MissedItemsView *m_missed;
    ProgressChart *m_chart;
    QLabel *m_status;
    QCheckBox *m_selectedOnly;
    ReachableButton *m_saveAs;
    ReachableButton *m_copy;
    ReachableButton *m_forget;
    ReachableButton *m_classView;
    Announcer *m_announcer;
    TableReader *m_runsReader = nullptr;
    bool m_summaryDue = false;
};

// Opens the Results window next to the window that asked and brings it
// forward. Builds it the first time.
ResultsWindow *showResultsWindow(QWidget *from = nullptr);

// The Results window if it was built and not yet deleted, or nullptr.
ResultsWindow *resultsWindow();

} // namespace k04d
