/*
 * Builds the class view: three tables over CellTableModels (exercises, the items missed in the
 * selected exercise, the files skipped), a summary label, a status label and two buttons. A single
 * window is held in a static QPointer; showClassWindow creates it on first use, reads the folder
 * into it, then shows, raises and activates it. Selecting an exercise refills the items table.
 * Spoken feedback goes through one Announcer shared by the three TableReaders, and the summary is
 * set as the window's description before it opens.
 */
#include "shell/classwindow.h"

#include "access/announcer.h"
#include "access/spokentext.h"
#include "access/tablereader.h"
#include "forms/reachablebutton.h"
#include "shell/celltablemodel.h"
#include "shell/classrows.h"
#include "shell/helpkey.h"
#include "shell/listwindowparts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableView>
#include <QVBoxLayout>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ClassWindow", text);
}

// The QPointer turns null when the window is deleted, so the next showClassWindow builds a new
// one.
QPointer<ClassWindow> &instance()
{
    static QPointer<ClassWindow> window;
    return window;
}

// Runs first in QApplication's destructor, while widgets can still be deleted.
void deleteClassWindow()
{
    // Deleting a null pointer does nothing, so this holds even if the window is already gone.
    delete instance().data();
}

// Column numbers that are right-aligned; they must match the cell order of exerciseRows and
// itemRows.
enum { ExerciseLearners = 2, ExerciseMedian = 3 };
enum { ItemMissedBy = 2 };

} // namespace

ClassWindow::ClassWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_exerciseModel(new CellTableModel(exerciseTitles(), {ExerciseLearners, ExerciseMedian}, this))
    , m_itemModel(new CellTableModel(itemTitles(), {ItemMissedBy}, this))
    , m_fileModel(new CellTableModel(fileTitles(), {}, this))
    , m_summary(new QLabel)
    , m_exerciseList(listView(QStringLiteral("exercises"), m_exerciseModel))
    , m_itemList(listView(QStringLiteral("items"), m_itemModel))
    , m_fileList(listView(QStringLiteral("files"), m_fileModel))
    , m_status(new QLabel)
    , m_export(listWindowButton(QStringLiteral("exportSummary"),
                                translated(QT_TRANSLATE_NOOP("ClassWindow", "E&xport summary..."))))
    , m_another(listWindowButton(QStringLiteral("anotherFolder"),
                                 translated(QT_TRANSLATE_NOOP("ClassWindow", "&Open another folder..."))))
{
    setObjectName(QStringLiteral("class"));
    setWindowTitle(translated(QT_TRANSLATE_NOOP("ClassWindow", "Kvatoli 04: class")));
    setAccessibleName(windowTitle());
    // Closing this window does not end the program unless setEndsProgram(true) is called.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_summary->setObjectName(QStringLiteral("summary"));
    m_status->setObjectName(QStringLiteral("status"));
    for (QLabel *label : {m_summary, m_status}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    }
    m_export->setAccessibleDescription(translated(QT_TRANSLATE_NOOP(
        "ClassWindow", "Writes the summary of every exercise and its missed items into a CSV file for a spreadsheet")));
    m_another->setAccessibleDescription(
        translated(QT_TRANSLATE_NOOP("ClassWindow", "Reads the learners' files of another folder")));
    for (QTableView *list : {m_exerciseList, m_itemList, m_fileList})
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_exerciseList->horizontalHeader()->setStretchLastSection(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addStretch();
    buttons->addWidget(m_another);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(labelFor(m_exerciseList, QStringLiteral("exercisesLabel"),
                               translated(QT_TRANSLATE_NOOP("ClassWindow", "&Exercises, each learner's last whole run:"))));
    layout->addWidget(m_exerciseList, 2);
    layout->addWidget(labelFor(m_itemList, QStringLiteral("itemsLabel"),
                               translated(QT_TRANSLATE_NOOP("ClassWindow", "Items &missed in the selected exercise, "
                                                                           "the most learners first:"))));
    layout->addWidget(m_itemList, 3);
    layout->addWidget(labelFor(m_fileList, QStringLiteral("filesLabel"),
                               translated(QT_TRANSLATE_NOOP("ClassWindow", "Files &skipped, whole or in part:"))));
    layout->addWidget(m_fileList, 1);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
    // At a large text size a list's caption may need two lines.
    for (const char *name : {"exercisesLabel", "itemsLabel", "filesLabel"})
        findChild<QLabel *>(QLatin1String(name))->setWordWrap(true);
    // Tab moves through the lists top to bottom and then to the buttons, left to right.
    setTabOrder(m_exerciseList, m_itemList);
    setTabOrder(m_itemList, m_fileList);
    setTabOrder(m_fileList, m_export);
    setTabOrder(m_export, m_another);

    // Ctrl+L says the line above the lists, as it says the summary in Results.
    m_announcer = new Announcer(this, [this] { return spokenText(m_summary->text()); });
    // Only the exercises' reader is kept, as prepareOpening asks it to read the current row.
    m_exerciseReader = new TableReader(m_exerciseList, m_announcer);
    new TableReader(m_itemList, m_announcer);
    new TableReader(m_fileList, m_announcer);

    // Each change of the selected exercise refills the list of missed items.
    connect(m_exerciseList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ClassWindow::showMissedOfSelection);
    connect(m_export, &ReachableButton::activated, this, &ClassWindow::exportSummary);
    connect(m_another, &ReachableButton::activated, this, &ClassWindow::chooseFolder);
    installHelpKey(this);
    updateButtons();
    resize(760, 600);
}

void ClassWindow::setEndsProgram(bool ends)
{
    setAttribute(Qt::WA_QuitOnClose, ends);
}

// The wrapped summary takes more height as the window narrows: the window
// never gets lower than it needs at its width.
void ClassWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The minimum is set only when it changes, since setting it can itself resize the window and
    // come back here.
    const int needed = layout()->totalMinimumHeightForWidth(width());
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}

// A screen reader reads the description each time the window becomes
// active; the summary, heard on opening, is not repeated then.
void ClassWindow::changeEvent(QEvent *event)
{
    // Cleared when the window loses activation; prepareOpening sets it again before the window is
    // shown anew.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        setAccessibleDescription(QString());
    QWidget::changeEvent(event);
}

void ClassWindow::prepareOpening()
{
    setAccessibleDescription(spokenText(m_summary->text()));
    // When the list already has the focus, no focus change will make the reader speak, so the
    // current row is read out directly.
    if (m_exerciseList->hasFocus())
        m_exerciseReader->readCurrentRow();
    else
        m_exerciseList->setFocus(Qt::OtherFocusReason);
}

void ClassWindow::showMissedOfSelection()
{
    const QModelIndexList selected = m_exerciseList->selectionModel()->selectedRows();
    // With no exercise selected the row is -1, which empties the items list.
    const qsizetype row = selected.isEmpty() ? -1 : selected.first().row();
    m_itemModel->setRows(row >= 0 && row < m_exercises.size() ? itemRows(m_exercises[row]) : QList<QList<Cell>>());
    m_itemList->resizeColumnsToContents();
}

void ClassWindow::updateButtons()
{
    // The button can be used only when there is an exercise to sum up; otherwise the text given
    // says why not.
    m_export->setAvailable(!m_exercises.isEmpty(),
                           translated(QT_TRANSLATE_NOOP("ClassWindow", "No learner's whole run to sum up.")));
}

void ClassWindow::tell(const QString &text)
{
    m_status->setText(text);
    m_announcer->say(spokenText(text));
}

ClassWindow *showClassWindow(const QString &folder, QWidget *from)
{
    QPointer<ClassWindow> &window = instance();
    if (!window) {
        window = new ClassWindow;
        // The static is initialised only once per process, so the cleanup is registered once even
        // when the window is created again.
        static const bool cleanupAdded = [] {
            qAddPostRoutine(deleteClassWindow);
            return true;
        }();
        Q_UNUSED(cleanupAdded);
    }
    window->openFolder(folder);
    // Centred only when hidden, so a visible window stays where it is.
    if (!window->isVisible())
        centreOnScreen(window, from);
    window->prepareOpening();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

ClassWindow *classWindow()
{
    return instance();
}

} // namespace k04d
