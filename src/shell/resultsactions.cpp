// The Results window's buttons and keys that act on the runs: Save as, Copy
// (and Ctrl+C in the list), Forget all, and the status line that tells what
// they did.
#include "shell/resultswindow.h"

#include "access/announcer.h"
#include "access/spokentext.h"
#include "forms/reachablebutton.h"
#include "history/runlog.h"
#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "record/csvexport.h"
#include "history/runlog.h"
#include "shell/classwindow.h"
#include "shell/language.h"
#include "shell/runtablemodel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <algorithm>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

} // namespace

// Only a Copy key press on the runs list is taken here, so the list's own key handling never sees
// it; any other event or watched object goes on to the base filter.
bool ResultsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_runs && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Rows are sorted ascending because row 0 is the newest run, so the result is newest first
// whatever order they were clicked in: selecting row 5 and then row 1 gives the runs of rows 1 and
// 5, in that order.
QList<RunRecord> ResultsWindow::selectedRuns() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_runs->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QList<RunRecord> runs;
    for (int row : rows)
        runs.append(m_runModel->run(row));
    return runs;
}

// The buttons stay in the Tab order while they cannot act, greyed with their reason.
void ResultsWindow::updateButtons()
{
    const bool anyRun = m_runModel->rowCount() > 0;
    const bool anySelected = m_runs->selectionModel()->hasSelection();
    // One reason serves every greyed button: with no runs at all nothing can act; otherwise only a
    // missing selection can grey a button.
    const QString reason = anyRun ? translated(QT_TRANSLATE_NOOP("ResultsWindow", "No run is selected."))
                                  : translated(QT_TRANSLATE_NOOP("ResultsWindow", "No finished runs yet."));
    // With the tick set, Save as needs a selection; without it, any run at all is enough.
    m_saveAs->setAvailable(m_selectedOnly->isChecked() ? anySelected : anyRun, reason);
    m_copy->setAvailable(anySelected, reason);
    m_forget->setAvailable(anyRun, reason);
}

void ResultsWindow::saveAs()
{
    // The log keeps runs oldest first, as RunTableModel::run maps them, so the whole log is
    // reversed to save in the same newest-first order as a selection.
    const QList<RunRecord> runs = m_selectedOnly->isChecked() ? selectedRuns() : [] {
        QList<RunRecord> all = RunLog::instance().runs();
        std::reverse(all.begin(), all.end());
        return all;
    }();
    // Suggests a file in the home folder named with today's date in ISO form.
    const QString suggested = QDir::home().filePath(
        QStringLiteral("kvatoli04-%1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));
    const QString path = askSaveFileName(this, translated(QT_TRANSLATE_NOOP("ResultsWindow", "Save the results")), suggested,
                                         translated(QT_TRANSLATE_NOOP("ResultsWindow", "CSV files (*.csv)")));
    // An empty path ends here: nothing is written and the status line keeps its text.
    if (path.isEmpty())
        return;
    QString error;
    // On failure the message box names the path and the error text the saver filled in; the status
    // line is left unchanged.
    if (!saveRunsAsCsv(path, runs, currentLanguage(), &error)) {
        showMessage(this, translated(QT_TRANSLATE_NOOP("ResultsWindow", "The results could not be saved in %1: %2")).arg(path, error),
                    windowTitle(), MessageIcon::Exclamation);
        return;
    }
    // The count is of the runs written, and the path is shown with the platform's separators.
    tell(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Runs saved: %1, in %2.")).arg(runs.size()).arg(QDir::toNativeSeparators(path)));
}

void ResultsWindow::copy()
{
    const QList<RunRecord> runs = selectedRuns();
    // Ctrl+C with no selection does nothing and says nothing.
    if (runs.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(runsAsTabText(runs));
    tell(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Runs copied: %1.")).arg(runs.size()));
}

void ResultsWindow::forgetAll()
{
    if (!askYesNo(this,
                  translated(QT_TRANSLATE_NOOP("ResultsWindow", "Forget all results? Every run in the list and the mistakes "
                                                        "waiting in every exercise will be gone for good.")),
                  windowTitle()))
        return;
    // Only a Yes reaches this; the log's cleared signal then resets the run model and refreshes
    // the chart, summary, missed items and buttons through the constructor's connections.
    RunLog::instance().clear();
    tell(translated(QT_TRANSLATE_NOOP("ResultsWindow", "All results forgotten.")));
}

// A teacher's folder of the learners' files; the one opened last is offered again.
void ResultsWindow::openClassView()
{
    const ClassWindow *shown = classWindow();
    // Starts in the folder of the class window if one exists and has a folder, otherwise in the
    // home folder.
    const QString start = shown && !shown->folder().isEmpty() ? shown->folder() : QDir::homePath();
    const QString folder =
        askFolder(this, translated(QT_TRANSLATE_NOOP("ResultsWindow", "Open the folder of a class's results")), start);
    // An empty folder from the dialog leaves everything as it was.
    if (!folder.isEmpty())
        showClassWindow(folder, this);
}

void ResultsWindow::tell(const QString &text)
{
    // Every outcome is both written in the status label and spoken through the announcer, in its
    // spoken form.
    m_status->setText(text);
    m_announcer->say(spokenText(text));
}

} // namespace k04d
