/*
 * Provides the frame shared by every exercise window. The constructor builds the window from the
 * exercise's frame layout plus the subclass's own controls, adds the Options and Help menus, wires
 * the go-to, main-menu, help and character buttons, and filters every control's keys so that Enter
 * presses a button. load() must follow construction: it centres the window, lets the subclass fill
 * its content, sets the title and the spoken name, and then calls finishLoad. The run recorder's
 * change callback keeps the practise menu item and the go-to button descriptions in step with
 * whether a run is going. Subclasses get shared helpers for message boxes, focus moves and
 * announcements, and supply the report, focus target and variant these helpers use.
 */
#include "frame/exercisewindow.h"

#include "access/announcer.h"
#include "access/lineeditaccessible.h"
#include "access/spokentext.h"
#include "forms/buttonkeys.h"
#include "forms/formbuilder.h"
#include "frame/explainmenu.h"
#include "frame/framedesign.h"
#include "frame/practisemenu.h"
#include "platform/clock.h"
#include "frame/readaloudmenu.h"
#include "grammar/explanation.h"
#include "history/runlog.h"
#include "platform/pictures.h"
#include "platform/pointer.h"
#include "platform/speech.h"
#include "platform/topmost.h"
#include "shell/boxbehaviour.h"
#include "shell/coloursmenu.h"
#include "shell/common.h"
#include "shell/explainmistakes.h"
#include "shell/helpkey.h"
#include "shell/resultswindow.h"
#include "shell/textsizemenu.h"
#include "shell/windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <QTimer>

namespace k04d {

ExerciseWindow::ExerciseWindow(Exercise exercise, std::span<const ControlSpec> ownDesign)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_layout(frameLayout(exercise))
    , m_recorder(exercise)
{
    // Closing the window deletes it; goTo and the main-menu button rely on this when they close it
    // after opening another window.
    setAttribute(Qt::WA_DeleteOnClose);
    installScreenReaderInterfaces();
    auto *area = new QWidget;
    setCentralWidget(area);
    const FormSpec form{m_layout.name, "", 9210, 5880, m_layout.back, m_layout.fore,
                        {"MS Sans Serif", 8.25, Bold}};
    applyFormSpec(this, area, form, m_layout.context);
    // A fixed size constraint keeps the window at the size the design gives it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(programIcon());

    // The frame's top and bottom controls are translated in the "ExerciseWindow" context. The
    // heading and the window's own controls use the exercise's context.
    buildControls(area, frameDesignTop(m_layout), m_controls, "ExerciseWindow");
    buildControls(area, frameDesignHeading(m_layout), m_controls, m_layout.context);
    buildControls(area, ownDesign, m_controls, m_layout.context);
    buildControls(area, frameDesignBottom(m_layout), m_controls, "ExerciseWindow");

    describeFrameControls(m_controls, m_layout);
    // The Start button's description is kept here so that sayRunEnd can announce it again later.
    m_startDescription = startButton()->accessibleDescription();
    // Every report the announcer gives is prefixed with the score of the last run.
    m_announcer = new Announcer(this, [this] { return withScore(spokenReport()); });
    buildMenus();
    connectFrame();
    installHelpKey(this);
    // Enter in any control presses Next (or the focused button); Esc closes nothing.
    for (QWidget *control : area->findChildren<QWidget *>())
        control->installEventFilter(this);
    // adjustSize settles the final size here, because load() centres the window by that size.
    adjustSize(); // the final size, which centring needs
}

void ExerciseWindow::load()
{
    Common::CenterForm(*this);
    // Each call flips the on-top state, so this first call sets it from its starting value.
    toggleTopmost();
    fillContent();
    Common::InitMessages();
    // The caption suffix is appended to the shared title, and the result becomes the window title.
    Common::Title += QString::fromUtf8(m_layout.captionSuffix);
    setWindowTitle(Common::Title);
    // Heard on opening, after the title: the window's name and its instruction.
    setAccessibleName(spokenText(Common::Title));
    // The instruction is taken from the heading label Label2, which the design must contain.
    setAccessibleDescription(spokenText(m_controls.label(QStringLiteral("Label2"))->text()));
    finishLoad();
}

QPushButton *ExerciseWindow::startButton() const { return m_controls.button(QStringLiteral("Command1")); }

void ExerciseWindow::showRestartOnStart(bool restart)
{
    startButton()->setText(restart ? QCoreApplication::translate("ExerciseWindow", "&Restart")
                                   : QCoreApplication::translate("ExerciseWindow", "&Start"));
}

bool ExerciseWindow::startShowsRestart() const
{
    // The button's state is read from its text, compared with the same translated string.
    return startButton()->text() == QCoreApplication::translate("ExerciseWindow", "&Restart");
}
QPushButton *ExerciseWindow::nextButton() const { return m_controls.button(QStringLiteral("Command2")); }
QPushButton *ExerciseWindow::solutionButton() const { return m_controls.button(QString::fromLatin1(m_layout.solution)); }
QPushButton *ExerciseWindow::charButton() const { return m_controls.button(QStringLiteral("Command13")); }
QLabel *ExerciseWindow::hintLine() const { return m_controls.label(QString::fromLatin1(m_layout.hintLine)); }

void ExerciseWindow::buildMenus()
{
    QMenu *options = menuBar()->addMenu(QCoreApplication::translate("ExerciseWindow", "&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    m_onTop = options->addAction(QCoreApplication::translate("ExerciseWindow", "On&Top"), this, &ExerciseWindow::toggleTopmost);
    m_onTop->setObjectName(QStringLiteral("mnuOntop"));
    m_onTop->setCheckable(true);
    m_readAloud = new ReadAloudMenu(options, this);
    m_explain = new ExplainMenu(options, this);
    m_practise = new PractiseMenu(options, this);
    // The go-to buttons say that they leave a run in progress while one is.
    m_recorder.setChanged([this] {
        updatePractiseItem();
        describeGoToButtons(m_controls, m_layout, m_recorder.running());
    });
    options->addAction(QCoreApplication::translate("ExerciseWindow", "Res&ults"), this, [this] { showResultsWindow(this); })
        ->setObjectName(QStringLiteral("mnuResults"));
    new TextSizeMenu(options, this, QCoreApplication::translate("ExerciseWindow", "Text si&ze"));
    new ColoursMenu(options, this, QCoreApplication::translate("ExerciseWindow", "&Colours"));

    QMenu *help = menuBar()->addMenu(QCoreApplication::translate("ExerciseWindow", "&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QCoreApplication::translate("ExerciseWindow", "&How to..."), this, &ExerciseWindow::showHowTo)
        ->setObjectName(QStringLiteral("mnuHow"));
    help->addAction(QCoreApplication::translate("ExerciseWindow", "&About"), this, &ExerciseWindow::about)
        ->setObjectName(QStringLiteral("mnuAbout"));
}

void ExerciseWindow::connectFrame()
{
    for (Exercise target : kAllExercises) {
        QPushButton *button = m_controls.button(QString::fromLatin1(m_layout.goTo[static_cast<int>(target)]));
        // A window's own go-to button is left unconnected.
        if (target != m_layout.exercise)
            connect(button, &QPushButton::clicked, this, [this, target] { goTo(target); });
    }
    connect(m_controls.button(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        showMainMenu();
        close();
    });
    // The help button exists only in layouts that name one.
    if (m_layout.assist)
        connect(m_controls.button(QString::fromLatin1(m_layout.assist)), &QPushButton::clicked, this,
                [this] { openHelp(this); });
    // In this mode the character button acts when it receives focus, through eventFilter, rather
    // than when clicked.
    if (m_layout.charFocus == CharFocus::OnFocusToGap)
        charButton()->installEventFilter(this);
    else
        connect(charButton(), &QPushButton::clicked, this, &ExerciseWindow::charButtonPressed);
}

void ExerciseWindow::translateKeys(QLineEdit *box, KeyTable table)
{
    // Each letter the key table produces is spoken through the announcer.
    translateKeysIn(box, table, [this](const QString &letter) { m_announcer->say(letter); });
}

void ExerciseWindow::goTo(Exercise target)
{
    // The window closes only if the target window was shown.
    if (showExercise(target))
        close();
}

void ExerciseWindow::toggleTopmost()
{
    m_onTopChecked = !m_onTopChecked;
    Common::OnTopResult = SetWindowPos(this, m_onTopChecked ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                                       SWP_NOMOVE | SWP_NOSIZE);
    m_onTop->setChecked(m_onTopChecked);
}

void ExerciseWindow::about()
{
    showAboutBox();
    setPointer(this, Pointer::Arrow);
}

QString ExerciseWindow::howToText() const
{
    QStringList paragraphs;
    // Null paragraphs are skipped, and the rest are joined with two NewLines. For example,
    // paragraphs a and b give a, two NewLines, then b, with two more NewLines at the end when the
    // layout asks for them.
    for (const char *paragraph : m_layout.howTo)
        if (paragraph)
            paragraphs.append(QCoreApplication::translate("ExerciseWindow", paragraph));
    const QString &nl = Common::NewLine;
    return paragraphs.join(nl + nl) + (m_layout.howToEndsWithBreaks ? nl + nl : QString());
}

void ExerciseWindow::showHowTo()
{
    message(howToText(), MessageIcon::Information);
    focusIfPossible(focusTarget());
}

void ExerciseWindow::message(const QString &text, MessageIcon icon)
{
    showMessage(this, text, Common::Title, icon);
}

void ExerciseWindow::showWrongAnswer(const grammar::Diagnosis &why)
{
    beep();
    // The diagnosis text goes into the box only while mistake explanations are turned on.
    showMessage(this, Common::MsgWrong, Common::Title, MessageIcon::Exclamation,
                explainMistakesOn() ? why.text : QString());
    if (wrongAnswerFocuses())
        focusIfPossible(focusTarget());
}

void ExerciseWindow::showSolution(const QString &solution, const grammar::ItemRule &rule, const QString &heard)
{
    // Said before the box opens, so that it is heard while the box is read.
    sayAloud(heard.isEmpty() ? solution : heard);
    showMessage(this, Common::MsgSolutionIs + solution, Common::Title, MessageIcon::Information,
                explainMistakesOn() ? grammar::explanation(rule) : QString());
    focusIfPossible(focusTarget());
}

void ExerciseWindow::sayAloud(const QString &hungarian)
{
    m_readAloud->say(hungarian);
}

QAction *ExerciseWindow::explainItem() const
{
    return m_explain->item();
}

QList<MissedItem> ExerciseWindow::waitingMistakes() const
{
    return RunLog::instance().waiting(m_layout.exercise, plusOnDisplay());
}

const ReviewSet &ExerciseWindow::reviewSet() const
{
    return RunLog::instance().reviewSet(m_layout.exercise, plusOnDisplay());
}

void ExerciseWindow::practiseMistakes()
{
    const QList<MissedItem> items = waitingMistakes();
    // Practice does not start while a run is going or when no mistakes are waiting.
    if (items.isEmpty() || runGoing())
        return;
    startPractise(items);
}

QAction *ExerciseWindow::practiseItem() const
{
    return m_practise->item();
}

void ExerciseWindow::updatePractiseItem()
{
    // Without a practise menu, nothing is updated.
    if (m_practise)
        m_practise->update();
}

QString ExerciseWindow::scoreReport() const
{
    const QList<RunRecord> &runs = RunLog::instance().runs();
    // The search runs from the newest run back, so it finds this exercise's latest run in either
    // variant.
    const auto last = std::find_if(runs.crbegin(), runs.crend(),
                                   [this](const RunRecord &run) { return run.exercise == m_layout.exercise; });
    if (last == runs.crend())
        return QString();
    // QT_TRANSLATE_NOOP only marks the strings for translation; they are translated on the next
    // line.
    const char *counts = last->kind == RunKind::Whole
        ? QT_TRANSLATE_NOOP("ExerciseWindow", "Last run: items %1, right first time %2, wrong tries %3, solutions shown %4.")
        : QT_TRANSLATE_NOOP("ExerciseWindow", "Last practice run: items %1, right first time %2, wrong tries %3, solutions shown %4.");
    QString report = QCoreApplication::translate("ExerciseWindow", counts)
                         .arg(last->items)
                         .arg(last->rightFirstTime())
                         .arg(last->wrongTries())
                         .arg(last->solutionsShown());
    // What is due, after a practise run of the variant on display and whenever something is.
    const auto waiting = waitingMistakes().size();
    // The due text is added when mistakes are waiting, or when the last run was a practise run of
    // the variant now on display.
    if (waiting > 0 || (last->kind == RunKind::Mistakes && last->plus == plusOnDisplay()))
        report += QLatin1Char(' ') + PractiseMenu::dueText(reviewSet(), today());
    return report;
}

QString ExerciseWindow::finishRun()
{
    // Whether this was a practise run is read before finish() ends the recording.
    const bool practise = m_recorder.running() && m_recorder.kind() == RunKind::Mistakes;
    m_recorder.finish();
    // Text is returned only when a practise run has cleared every waiting mistake; otherwise the
    // result is empty.
    if (practise && waitingMistakes().isEmpty())
        return PractiseMenu::dueText(reviewSet(), today());
    return QString();
}

// The box said only that the run is over; a sighted learner reads the rest in
// the window, and a screen reader had nothing of it while the box was up.
void ExerciseWindow::sayRunEnd()
{
    m_announcer->announce(startButton(), m_startDescription, scoreReport());
}

QString ExerciseWindow::practiseOpening(int items)
{
    return QCoreApplication::translate("ExerciseWindow", "Mistakes to practise: %1.").arg(items);
}

QString ExerciseWindow::withScore(const QString &report) const
{
    const QString score = scoreReport();
    // With no earlier run, the report is given on its own.
    return score.isEmpty() ? report : score + QLatin1Char(' ') + report;
}

void ExerciseWindow::closeEvent(QCloseEvent *event)
{
    // What this window confirmed is not read on over the next one.
    stopSpeech();
    QMainWindow::closeEvent(event);
}

// A screen reader reads a window's name and description each time it becomes
// active again, after every message box too; the instruction, heard on
// opening, stays in the window as its heading label and is not repeated.
void ExerciseWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Once the window has been active and then loses activation, its description is cleared.
        // From then on only its name is read when it becomes active again.
        if (isActiveWindow())
            m_wasActive = true;
        else if (m_wasActive)
            setAccessibleDescription(QString());
    }
    QMainWindow::changeEvent(event);
}

bool ExerciseWindow::focusIfPossible(QWidget *control)
{
    // Returns false and leaves the focus where it is for a null, disabled, hidden or unfocusable
    // control.
    if (!control || !control->isEnabled() || !control->isVisibleTo(control->window())
        || control->focusPolicy() == Qt::NoFocus)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

void ExerciseWindow::charButtonPressed()
{
    QLabel *line = hintLine();
    // Each press toggles the hint line, and its new visibility decides the focus move and what is
    // spoken.
    line->setVisible(!line->isVisibleTo(this));
    const bool shown = line->isVisibleTo(this);
    bool toTarget = false;
    switch (m_layout.charFocus) {
    case CharFocus::AnswerBox:
    case CharFocus::CurrentGap:
    case CharFocus::OnFocusToGap:
        toTarget = true;
        break;
    case CharFocus::AnswerWhenShown:
        toTarget = shown;
        break;
    case CharFocus::Stay:
        break;
    }
    const auto moveOn = [this, toTarget, shown] {
        if (toTarget)
            focusIfPossible(focusTarget());
        // Said after the focus has moved, so that the focus does not cut it short.
        m_announcer->say(shown ? spokenHintLine()
                               : QCoreApplication::translate("ExerciseWindow", "The keys for the Hungarian letters are hidden."));
    };
    // Qt tells a screen reader of the focus only after the focus event that
    // pressed the button (5): moving it on from there would leave the reader
    // on the button while the caret is in the gap.
    if (m_layout.charFocus == CharFocus::OnFocusToGap)
        QTimer::singleShot(0, this, moveOn);
    else
        moveOn();
}

bool ExerciseWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == charButton()
        && m_layout.charFocus == CharFocus::OnFocusToGap) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Coming back to the window is not the learner moving to the button.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            charButtonPressed();
        // Returning false lets the button still take the focus.
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *focusedButton = qobject_cast<QAbstractButton *>(watched);
            // Before Start, Enter in a box does nothing; a screen reader hears why.
            if (!focusedButton && !nextButton()->isEnabled() && startButton()->isEnabled())
                m_announcer->say(QCoreApplication::translate("ExerciseWindow", "Press %1 first (%2).")
                                     .arg(spokenText(startButton()->text()),
                                          QKeySequence::mnemonic(startButton()->text()).toString(QKeySequence::NativeText)));
            // Enter presses the focused button, or Next from any other control. Returning true
            // consumes the key.
            pressByKey(focusedButton ? focusedButton : nextButton());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace k04d
