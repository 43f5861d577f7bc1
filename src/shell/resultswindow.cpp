#include "shell/resultswindow.h"

#include "access/announcer.h"
#include "access/spokentext.h"
#include "access/tablereader.h"
#include "forms/reachablebutton.h"
#include "history/runlog.h"
#include "shell/helpkey.h"
#include "shell/listwindowparts.h"
#include "shell/misseditemsview.h"
#include "shell/progresschart.h"
#include "shell/resultssummary.h"
#include "shell/runtablemodel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

QPointer<ResultsWindow> &instance()
{
    static QPointer<ResultsWindow> window;
    return window;
}

// Runs first in QApplication's destructor, while widgets can still be deleted.
void deleteResultsWindow()
{
    delete instance().data();
}

constexpr int kRowsMeasured = 40;

} // namespace

ResultsWindow::ResultsWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_runModel(new RunTableModel(RunLog::instance(), this))
    , m_missedModel(new MissedItemModel(this))
    , m_notice(new QLabel)
    , m_summary(new QLabel)
    , m_runs(listView(QStringLiteral("runs"), m_runModel))
    , m_missed(static_cast<MissedItemsView *>(listView(QStringLiteral("missed"), m_missedModel, new MissedItemsView)))
    , m_chart(new ProgressChart)
    , m_status(new QLabel)
    , m_selectedOnly(new QCheckBox(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Save &only the selected runs"))))
    , m_saveAs(listWindowButton(QStringLiteral("saveAs"), translated(QT_TRANSLATE_NOOP("ResultsWindow", "&Save as..."))))
    , m_copy(listWindowButton(QStringLiteral("copy"), translated(QT_TRANSLATE_NOOP("ResultsWindow", "&Copy"))))
    , m_forget(listWindowButton(QStringLiteral("forget"), translated(QT_TRANSLATE_NOOP("ResultsWindow", "&Forget all results"))))
    , m_classView(listWindowButton(QStringLiteral("classView"), translated(QT_TRANSLATE_NOOP("ResultsWindow", "C&lass..."))))
    , m_announcer(nullptr)
{
    setObjectName(QStringLiteral("results"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Kvatoli 04: results")));
    setAccessibleName(windowTitle());
    // Closing it hides it; it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setFrameShape(QFrame::StyledPanel);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setTextFormat(Qt::PlainText);
    // However short the window, a line of text keeps the height its font needs;
    // the two lists give up room instead.
    for (QLabel *label : {m_notice, m_summary, m_status})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_selectedOnly->setObjectName(QStringLiteral("selectedOnly"));
    m_copy->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Puts the selected runs on the clipboard, "
                                                                           "tab-separated, for a spreadsheet")));
    m_saveAs->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Writes the runs into a CSV file for a "
                                                                             "spreadsheet")));
    m_forget->setAccessibleDescription(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Empties the list of runs and the "
                                                                             "mistakes waiting in every exercise")));
    m_classView->setAccessibleDescription(translated(QT_TRANSLATE_NOOP(
        "ResultsWindow", "For a teacher: opens a folder of the learners' saved results and shows, per exercise, "
                         "their median score and the items most of them missed")));

    m_runs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_missed->setSelectionMode(QAbstractItemView::SingleSelection);
    m_runs->horizontalHeader()->setStretchLastSection(false);
    m_missed->setMinimumHeight(120);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_saveAs);
    buttons->addWidget(m_selectedOnly);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_forget);
    buttons->addWidget(m_classView);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
    layout->addWidget(m_summary);
    layout->addWidget(labelFor(m_runs, QStringLiteral("runsLabel"),
                               translated(QT_TRANSLATE_NOOP("ResultsWindow", "&Runs, the newest first:"))));
    layout->addWidget(m_runs, 3);
    layout->addWidget(labelFor(m_missed, QStringLiteral("missedLabel"),
                               translated(QT_TRANSLATE_NOOP("ResultsWindow", "&Missed items of the selected run:"))));
    // The chart beside the missed items; both give up width alike as the window narrows.
    auto *missedAndChart = new QHBoxLayout;
    missedAndChart->addWidget(m_missed, 3);
    missedAndChart->addWidget(m_chart, 2);
    layout->addLayout(missedAndChart, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    setTabOrder(m_runs, m_missed);
    setTabOrder(m_missed, m_chart);
    setTabOrder(m_chart, m_saveAs);
    setTabOrder(m_saveAs, m_selectedOnly);
    setTabOrder(m_selectedOnly, m_copy);
    setTabOrder(m_copy, m_forget);
    setTabOrder(m_forget, m_classView);

    // Ctrl+L says the summary, as it says the log and the count in the exercises.
    m_announcer = new Announcer(this, [] { return spokenText(resultsSummary()); });
    m_runsReader = new TableReader(m_runs, m_announcer);
    new TableReader(m_missed, m_announcer);

    const RunLog &log = RunLog::instance();
    connect(&log, &RunLog::added, this, [this] {
        m_chart->refresh();
        updateSummary();
        selectNewestIfNone();
        updateButtons();
    });
    connect(&log, &RunLog::cleared, this, [this] {
        m_chart->refresh();
        updateSummary();
        showMissedOfSelection();
        updateButtons();
    });
    connect(&log, &RunLog::reloaded, this, [this] {
        m_chart->refresh();
        updateSummary();
        selectNewestIfNone();
        showMissedOfSelection();
        updateButtons();
    });
    connect(&log, &RunLog::noticeChanged, this, &ResultsWindow::updateNotice);
    connect(m_runs->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        showMissedOfSelection();
        updateButtons();
    });
    connect(m_selectedOnly, &QCheckBox::toggled, this, &ResultsWindow::updateButtons);
    connect(m_saveAs, &ReachableButton::activated, this, &ResultsWindow::saveAs);
    connect(m_copy, &ReachableButton::activated, this, &ResultsWindow::copy);
    connect(m_forget, &ReachableButton::activated, this, &ResultsWindow::forgetAll);
    connect(m_classView, &ReachableButton::activated, this, &ResultsWindow::openClassView);
    // Ctrl+C in the list copies whole rows, as Copy does.
    m_runs->installEventFilter(this);

    installHelpKey(this);
    updateNotice();
    // The first layout is measured with the summary in it, not an empty line that grows later.
    m_summary->setText(resultsSummary());
    // The columns fit their titles and the newest rows; older rows are alike,
    // and measuring thousands of them would keep the window from opening.
    m_runs->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    m_runs->resizeColumnsToContents();
    m_missed->fit();
    selectNewestIfNone();
    showMissedOfSelection();
    updateButtons();
    // Wide enough for every column of the list, which is longest in German.
    const QMargins margins = layout->contentsMargins();
    const int listWidth = m_runs->horizontalHeader()->length() + 2 * m_runs->frameWidth()
                          + m_runs->verticalScrollBar()->sizeHint().width();
    resize(qMax(640, listWidth + margins.left() + margins.right()), 560);
}

// Another copy of the program may have finished runs since the window was last looked at.
bool ResultsWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        RunLog::instance().refresh();
    return QWidget::event(event);
}

// Wrapped lines (the summary, a notice) take more height as the window narrows:
// the window never gets lower than they need at its width.
void ResultsWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int needed = layout()->totalMinimumHeightForWidth(width());
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}

// A screen reader reads a window's name and description each time it becomes
// active, after every message box too; the summary, heard on opening, is not
// repeated then.
void ResultsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        setAccessibleDescription(QString());
    QWidget::changeEvent(event);
}

void ResultsWindow::prepareOpening()
{
    QStringList heard;
    if (m_notice->isVisibleTo(this))
        heard << spokenText(m_notice->text());
    heard << spokenText(resultsSummary());
    setAccessibleDescription(heard.join(u' '));
    // The learner comes back to the runs, on the selected run, which is heard.
    const QModelIndex current = m_runs->currentIndex();
    if (current.isValid() && !m_runs->selectionModel()->isRowSelected(current.row(), {})) {
        const QModelIndexList selected = m_runs->selectionModel()->selectedRows();
        if (!selected.isEmpty())
            m_runs->selectionModel()->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
    }
    if (m_runs->hasFocus())
        m_runsReader->readCurrentRow();
    else
        m_runs->setFocus(Qt::OtherFocusReason);
}

void ResultsWindow::updateSummary()
{
    // Runs may come in a burst (a history read in); one summary after them is enough.
    if (m_summaryDue)
        return;
    m_summaryDue = true;
    QTimer::singleShot(0, this, [this] {
        m_summaryDue = false;
        m_summary->setText(resultsSummary());
    });
}

void ResultsWindow::updateNotice()
{
    const QString notice = RunLog::instance().notice();
    m_notice->setText(notice);
    m_notice->setVisible(!notice.isEmpty());
}

void ResultsWindow::showMissedOfSelection()
{
    const QModelIndex current = m_runs->selectionModel()->currentIndex();
    const bool shown = current.isValid() && m_runs->selectionModel()->isRowSelected(current.row(), {});
    m_missedModel->setRun(shown ? &m_runModel->run(current.row()) : nullptr);
    m_missed->fit();
    m_chart->showExercise(shown ? std::optional<Exercise>(m_runModel->run(current.row()).exercise) : std::nullopt);
}

void ResultsWindow::selectNewestIfNone()
{
    if (m_runModel->rowCount() == 0 || m_runs->selectionModel()->hasSelection())
        return;
    m_runs->selectionModel()->setCurrentIndex(m_runModel->index(0, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

ResultsWindow *showResultsWindow(QWidget *from)
{
    QPointer<ResultsWindow> &window = instance();
    if (!window) {
        window = new ResultsWindow;
        static const bool cleanupAdded = [] {
            qAddPostRoutine(deleteResultsWindow);
            return true;
        }();
        Q_UNUSED(cleanupAdded);
    }
    if (!window->isVisible())
        centreOnScreen(window, from);
    window->prepareOpening();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

ResultsWindow *resultsWindow()
{
    return instance();
}

} // namespace k04d
