/*
 * Builds one drill window on the shared exercise frame. It looks up, by name, the question box,
 * the answer box, the Plus button, the invitation label and the log control, and connects Start,
 * Next, Solution and Plus to its handlers. Each handler moves the DrillEngine on and then shows
 * the result in the boxes, the log, the buttons, the run recorder and the screen-reader announcer.
 * The log control is cast both to a label and to a scrolling text box, so at most one of
 * m_logLabel and m_logBox is non-null, and every log access goes through logText and setLog.
 */
#include "frame/drillwindow.h"

#include "access/announcer.h"
#include "access/spokentext.h"
#include "shell/boxbehaviour.h"
#include "shell/common.h"
#include "shell/trimspaces.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace k04d {

DrillWindow::DrillWindow(Exercise exercise, const DrillSettings &settings)
    : ExerciseWindow(exercise, settings.design)
    , m_particulars(settings.particulars)
    , m_engine(settings.items, settings.normalSize, settings.rules)
    , m_question(controls().edit(QStringLiteral("Text1")))
    , m_answer(controls().edit(QStringLiteral("Text2")))
    , m_plus(controls().button(QString::fromLatin1(frame().plus)))
    , m_invitation(controls().label(QString::fromLatin1(settings.invitation)))
    , m_logLabel(qobject_cast<QLabel *>(controls().widget(QString::fromLatin1(settings.log))))
    , m_logBox(qobject_cast<QPlainTextEdit *>(controls().widget(QString::fromLatin1(settings.log))))
{
    if (!settings.questionKeys.empty())
        translateKeys(m_question, settings.questionKeys);
    if (!settings.answerKeys.empty())
        translateKeys(m_answer, settings.answerKeys);
    m_question->setAccessibleName(QCoreApplication::translate("DrillWindow", "Question"));
    m_question->setAccessibleDescription(
        QCoreApplication::translate("DrillWindow", "The word to complete; change its end where the answer needs it"));
    m_answer->setAccessibleName(QCoreApplication::translate("DrillWindow", "Answer"));
    m_answer->setAccessibleDescription(QCoreApplication::translate("DrillWindow", "The ending; Enter checks the answer"));
    controls().widget(QString::fromLatin1(settings.log))
        ->setAccessibleName(QCoreApplication::translate("DrillWindow", "Correct answers"));
    // The accessible texts from the settings are applied after the fixed names above, so they take
    // precedence over them.
    applyAccessibleTexts(controls(), settings.accessibleTexts, frame().context);
    // Heard as its role and the endings the window offers; the label on screen
    // that shows them would otherwise be read in its place, with its padding.
    const QString endings = controls().label(QStringLiteral("Label1"))->text();
    // This is set after applyAccessibleTexts, so this name is the one the answer box keeps.
    m_answer->setAccessibleName(QCoreApplication::translate("DrillWindow", "Answer, ending %1").arg(spokenEndings(endings)));
    // The label whose buddy is the question box supplies the question word. If there is none,
    // m_questionWord stays empty and only the word to complete is spoken.
    for (const QLabel *label : findChildren<QLabel *>())
        if (label->buddy() == m_question)
            m_questionWord = spokenText(label->text());
    markHungarian(m_question);
    markHungarian(m_answer);
    // The word the answer box names follows the learner's changes to it.
    connect(m_question, &QLineEdit::textChanged, this, [this] {
        // The spoken text is refreshed only while a run is going, that is, while Next is enabled.
        if (nextButton()->isEnabled())
            announcer()->refresh(m_answer, spokenQuestion());
    });
    // The learner corrects the end of the base word, so the caret waits there.
    caretToEndOnFocus(m_question);

    // Only the scrolling box needs to follow the end; a label shows its whole text.
    if (m_logBox) {
        // Follow the newest answer.
        connect(m_logBox, &QPlainTextEdit::textChanged, this, [this] {
            m_logBox->moveCursor(QTextCursor::End);
            m_logBox->ensureCursorVisible();
        });
    }

    connect(startButton(), &QPushButton::clicked, this, &DrillWindow::start);
    connect(nextButton(), &QPushButton::clicked, this, &DrillWindow::next);
    connect(solutionButton(), &QPushButton::clicked, this, &DrillWindow::solution);
    connect(m_plus, &QPushButton::clicked, this, &DrillWindow::plus);
}

QString DrillWindow::logText() const
{
    if (m_logBox)
        return m_logBox->toPlainText();
    // With neither kind of log control, the log reads as empty.
    return m_logLabel ? m_logLabel->text() : QString();
}

void DrillWindow::setLog(const QString &text)
{
    if (m_logBox)
        m_logBox->setPlainText(text);
    else if (m_logLabel) {
        m_logLabel->setText(text);
        // A label's name hides its text from screen readers; the answers go in the description.
        m_logLabel->setAccessibleDescription(text);
    }
}

QString DrillWindow::spokenQuestion() const
{
    // For example, with no question word and "asztal" in the box, the result is "Word to complete:
    // asztal".
    const QString word = QCoreApplication::translate("DrillWindow", "Word to complete: %1").arg(m_question->text());
    return m_questionWord.isEmpty() ? word : m_questionWord + QLatin1Char(' ') + word;
}

QString DrillWindow::spokenReport() const
{
    // The answers alone, without the line a clean practise run adds under them.
    const QStringList answers = logText().section(QLatin1Char('\n'), 0, 0).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    // Before the first Start the run's size is that of the variant chosen.
    const int total = m_engine.RoundSize > 0 ? m_engine.RoundSize
                      : m_engine.PlusMode ? m_engine.extendedSize() : m_engine.normalSize();
    if (answers.isEmpty())
        return QCoreApplication::translate("DrillWindow", "0 of %1 answered correctly.").arg(total);
    return QCoreApplication::translate("DrillWindow", "%1 of %2 answered correctly: %3.")
        .arg(answers.size())
        .arg(total)
        .arg(answers.join(QStringLiteral(", ")));
}

void DrillWindow::fillContent()
{
    // Both lists are filled from the items whenever the frame loads the window, before any run
    // begins.
    m_engine.FillAnswers();
    m_engine.FillQuestions();
}

void DrillWindow::finishLoad()
{
    m_engine.DoneCount = 0;
}

QWidget *DrillWindow::focusTarget() const
{
    return m_answer;
}

void DrillWindow::start()
{
    // The recorder starts the run before the engine draws, so the first item recorded by
    // showFirstItem belongs to this run.
    recorder().begin(RunKind::Whole, plusOnDisplay());
    m_engine.beginRun();
    showFirstItem(QString());
}

void DrillWindow::startPractise(const QList<MissedItem> &items)
{
    // The engine needs only the item indices; the rest of each missed item is not used here.
    QList<int> indices;
    for (const MissedItem &item : items)
        indices.append(item.item);
    recorder().begin(RunKind::Mistakes, plusOnDisplay());
    m_engine.beginPractise(indices);
    showFirstItem(practiseOpening(m_engine.RoundSize));
}

void DrillWindow::showFirstItem(const QString &news)
{
    // Each run starts with an empty log.
    setLog(QString());
    // These particulars replace the shared Common texts from Start onwards.
    if (m_particulars.startTitle)
        Common::Title = QString::fromUtf8(m_particulars.startTitle);
    if (m_particulars.startMsgWrong)
        Common::MsgWrong = QCoreApplication::translate(frame().context, m_particulars.startMsgWrong);
    // The engine has already drawn, so the prompt shown is the first item of the run.
    m_question->setText(m_engine.prompt());
    recordShown();
    announcer()->announce(m_answer, spokenQuestion(), news);
    focusIfPossible(m_answer);
    startButton()->setEnabled(false);
    solutionButton()->setEnabled(true);
    nextButton()->setEnabled(true);
}

void DrillWindow::recordShown()
{
    recorder().show(m_engine.CurrentIndex, m_engine.prompt(), m_engine.solution());
}

void DrillWindow::next()
{
    // A correct answer is accepted at once; nothing is reported to the recorder as wrong.
    if (m_engine.isCorrect(m_question->text(), m_answer->text())) {
        AcceptAnswer();
        return;
    }
    // Enter with nothing added to the word is no answer.
    const QString typed = trimSpaces(m_question->text()) + trimSpaces(m_answer->text());
    // If the joined text equals the prompt, nothing was added. That case is neither recorded nor
    // counted as a miss, but the wrong-answer box still appears.
    if (typed != trimSpaces(m_engine.prompt())) {
        recorder().wrongAnswer(typed);
        m_engine.missCurrent();
    }
    // The typed text is diagnosed against the rule of the item on display, and the result is shown
    // with the wrong-answer message.
    showWrongAnswer(grammar::diagnose(m_engine.rule(), typed));
}

void DrillWindow::AcceptAnswer()
{
    // The solution is read before the engine's AcceptAnswer, which moves CurrentIndex to the next
    // item.
    const QString accepted = m_engine.solution();
    // Each accepted answer is followed by "; ", which spokenReport splits on.
    setLog(logText() + accepted + QStringLiteral("; "));
    sayAloud(accepted);
    m_question->clear();
    m_answer->clear();
    switch (m_engine.AcceptAnswer()) {
    case DrillEngine::Outcome::NextItem:
        // The next item's prompt is shown, recorded and announced together with the answer just
        // accepted.
        m_question->setText(m_engine.prompt());
        recordShown();
        announcer()->announce(m_answer, spokenQuestion(), QCoreApplication::translate("DrillWindow", "Right: %1.").arg(accepted));
        focusIfPossible(m_answer);
        break;
    case DrillEngine::Outcome::RunFinished:
        endOfRun();
        break;
    // The count is already past the run's size, so the display is left as it is.
    case DrillEngine::Outcome::Nothing:
        break;
    }
}

void DrillWindow::endOfRun()
{
    // finishRun ends the recording; it returns due-review text only when a practise run has
    // cleared every waiting mistake.
    const QString told = finishRun();
    const QString text = m_particulars.endText ? QCoreApplication::translate(frame().context, m_particulars.endText)
                                               : Common::MsgAccomplished;
    const QString title = m_particulars.endTitle ? QString::fromUtf8(m_particulars.endTitle) : Common::Title;
    showMessage(this, text, title, m_particulars.endIcon);
    nextButton()->setEnabled(false);
    // Solution stays enabled after a run only for drills whose particulars ask for it.
    if (!m_particulars.solutionAfterRun)
        solutionButton()->setEnabled(false);
    startButton()->setEnabled(true);
    showRestartOnStart(true);
    sayRunEnd();
    // Focus goes to Start (now Restart) so that the next run can begin from the keyboard.
    focusIfPossible(startButton());
    // A sighted learner reads it under the answers of the run.
    if (!told.isEmpty())
        setLog(logText() + QLatin1Char('\n') + told);
}

void DrillWindow::solution()
{
    recorder().solutionShown();
    // Showing the solution counts as a miss, so in a practise run the item comes back.
    m_engine.missCurrent();
    showSolution(m_engine.solution(), m_engine.rule());
}

void DrillWindow::ResetExercise()
{
    startButton()->setEnabled(true);
    showRestartOnStart(false);
    m_question->clear();
    m_answer->clear();
    // The engine's reset puts PlusMode back to 0 and refills the prompts.
    m_engine.ResetExercise();
    m_invitation->setVisible(true);
}

void DrillWindow::plus()
{
    // The run in progress is abandoned before the reset, so it is not recorded as finished.
    recorder().abandon();
    ResetExercise();
    // This must come after ResetExercise, which sets PlusMode to 0.
    m_engine.PlusMode = 1;
    m_invitation->setVisible(false);
    // Heard with Start as the focus arrives there, or at once where it is already.
    announcer()->announce(startButton(), startDescription(),
                          QCoreApplication::translate("DrillWindow", "Extended variant: %1 words; press %2.")
                              .arg(m_engine.extendedSize())
                              .arg(spokenText(startButton()->text())));
    focusIfPossible(startButton());
    // Once the extended variant is chosen, the Plus button is hidden; it is not shown again here.
    m_plus->setVisible(false);
    // The Plus variant's mistakes are on offer now.
    updatePractiseItem();
}

} // namespace k04d
