#include "exercises/gap_texts/gaptextwindow.h"

#include "access/announcer.h"
#include "exercises/gap_texts/gapreading.h"
#include "forms/formbuilder.h"
#include "shell/boxbehaviour.h"
#include "shell/common.h"
#include "shell/composedtext.h"
#include "shell/trimspaces.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace k04d {

GapTextWindow::GapTextWindow(const GapTextContent &content)
    : ExerciseWindow(content.exercise, content.design)
    , m_content(content)
{
    for (int i = 0; i < static_cast<int>(content.gaps.size()); ++i) {
        QLineEdit *box = controls().edit(QStringLiteral("Text14"), i);
        translateKeys(box, kTranslateKeyTable);
        m_gaps.append(box);
    }
    for (const WordBoxSpec &word : content.wordBoxes) {
        QLineEdit *box = controls().edit(QString::fromLatin1(word.name));
        translateKeys(box, *word.keys);
        caretToEndOnFocus(box);
    }
    nameBoxes();
    content.setTabOrder(controls());
    m_expectedEnding = QString::fromUtf8(content.gaps[0].expectedEnding);

    connect(startButton(), &QPushButton::clicked, this, &GapTextWindow::start);
    connect(nextButton(), &QPushButton::clicked, this, &GapTextWindow::next);
    connect(solutionButton(), &QPushButton::clicked, this, &GapTextWindow::solution);
}

void GapTextWindow::finishLoad()
{
    // The first box of the Tab order; the gaps take typing before Start.
    focusGap(0);
}

QWidget *GapTextWindow::focusTarget() const
{
    return m_gaps.value(m_currentGap);
}

void GapTextWindow::gapFocused(int index)
{
    m_currentGap = index;
    m_expectedEnding = QString::fromUtf8(m_content.gaps[index].expectedEnding);
}

bool GapTextWindow::isOpen(int index) const
{
    return m_gaps.at(index)->isEnabled();
}

// Focus events arrive only while the window is active; the gap becomes the
// current one either way.
bool GapTextWindow::focusGap(int index)
{
    if (!focusIfPossible(m_gaps.at(index)))
        return false;
    gapFocused(index);
    return true;
}

void GapTextWindow::start()
{
    if (startShowsRestart()) {
        for (int i = 0; i < gapCount(); ++i)
            openGap(i);
        for (const WordBoxSpec &word : m_content.wordBoxes) {
            QLineEdit *box = controls().edit(QString::fromLatin1(word.name));
            box->setEnabled(true);
            box->setText(QString::fromUtf8(word.initial));
        }
        m_doneCount = 0;
        recorder().begin(RunKind::Whole, false);
    } else if (!runGoing()) {
        // Start again during a run with nothing reset goes on with that run.
        recorder().begin(RunKind::Whole, false);
    }
    solutionButton()->setEnabled(true);
    nextButton()->setEnabled(true);
    m_closedNote.clear();
    focusFirstOpenGap(QString());
}

void GapTextWindow::focusFirstOpenGap(const QString &news)
{
    // Start again during the first run may find gap 0 closed: take the first open one.
    for (int i = 0; i < gapCount(); ++i) {
        if (isOpen(i)) {
            // A gap that has the focus already is not read again by its focus,
            // nor one that Alt+S left for Start an instant ago (the reader
            // never saw the focus leave): then only this tells the reader.
            const bool hadFocus = m_gaps[i]->hasFocus() || m_leftForKey == m_gaps[i];
            m_leftForKey = nullptr;
            m_closedNote = news; // heard with the gap as the focus arrives
            focusGap(i);
            if (hadFocus) {
                m_closedNote.clear();
                const QString named = m_gaps[i]->accessibleName() + QLatin1Char(':');
                announcer()->announce(m_gaps[i], spokenContext(i), news.isEmpty() ? named : news + QLatin1Char(' ') + named);
            }
            break;
        }
    }
}

void GapTextWindow::openGap(int index)
{
    m_gaps[index]->setAccessibleDescription(spokenContext(index));
    m_gaps[index]->setEnabled(true);
    m_gaps[index]->clear();
    setBoxColour(m_gaps[index], m_content.gaps[index].open);
}

QLineEdit *GapTextWindow::wordBoxOf(int index) const
{
    const char *word = m_content.gaps[index].wordBox;
    return word ? controls().edit(QString::fromLatin1(word)) : nullptr;
}
QString GapTextWindow::wordBoxTextOf(int index) const { return wordBoxOf(index) ? wordBoxOf(index)->text() : QString(); }

QString GapTextWindow::initialWord(int index) const
{
    const char *name = m_content.gaps[index].wordBox;
    for (const WordBoxSpec &word : m_content.wordBoxes)
        if (name && qstrcmp(word.name, name) == 0)
            return QString::fromUtf8(word.initial);
    return QString();
}

void GapTextWindow::closeWithAcceptedText(int index)
{
    const GapSpec &gap = m_content.gaps[index];
    const QString ending = QString::fromUtf8(gap.expectedEnding);
    if (QLineEdit *word = wordBoxOf(index)) {
        const QString whole = QString::fromUtf8(gap.other);
        word->setText(whole.left(whole.size() - ending.size()));
    }
    m_gaps[index]->setText(ending);
    m_gaps[index]->setAccessibleDescription(
        QCoreApplication::translate("GapTextWindow", "Closed: %1").arg(spokenContext(index)));
    m_gaps[index]->setEnabled(false);
    setBoxColour(m_gaps[index], gap.closed);
}

void GapTextWindow::recordShown(int index)
{
    const QString question = textInFront(m_content, index) + QStringLiteral(" …");
    recorder().show(index + 1, question.trimmed(), solutionWord(m_content, index));
}

QString GapTextWindow::typedFor(int index) const
{
    const QString gapText = m_gaps.at(index)->text();
    const QLineEdit *word = wordBoxOf(index);
    // An untouched word with an empty gap is no answer yet.
    if (!word || (trimSpaces(gapText).isEmpty() && word->text() == initialWord(index)))
        return gapText;
    return word->text() + gapText;
}

bool GapTextWindow::isRight(int index) const
{
    const GapSpec &gap = m_content.gaps[index];
    const QString text = composed(m_gaps.at(index)->text());
    switch (gap.check) {
    case GapCheck::Trimmed:
        return trimSpaces(text) == m_expectedEnding;
    case GapCheck::ExactOneOfTwo:
        return text == QString::fromUtf8(gap.other) || text == m_expectedEnding;
    case GapCheck::JoinedWithWord:
        return composed(controls().edit(QString::fromLatin1(gap.wordBox))->text()) + text == QString::fromUtf8(gap.other);
    }
    return false;
}

void GapTextWindow::next()
{
    // A closed gap keeps its accepted text and is never counted twice.
    if (!isOpen(m_currentGap))
        return;
    recordShown(m_currentGap);
    if (isRight(m_currentGap)) {
        AcceptAnswer();
    } else {
        recorder().wrongAnswer(typedFor(m_currentGap));
        m_repeats.miss(m_currentGap);
        showWrongAnswer(diagnoseGap(m_content, m_currentGap, m_gaps.at(m_currentGap)->text(), wordBoxTextOf(m_currentGap)));
    }
}

void GapTextWindow::AcceptAnswer()
{
    const int closing = m_currentGap;
    // Disabling the focused gap makes Qt move the focus on by Tab order, which
    // may enter another gap; the search below starts from the closed one.
    m_closedNote = QCoreApplication::translate("GapTextWindow", "Right, gap %1 closed.").arg(closing + 1);
    m_gaps[closing]->setAccessibleDescription(QCoreApplication::translate("GapTextWindow", "Closed: %1").arg(spokenContext(closing, true)));
    m_gaps[closing]->setEnabled(false);
    setBoxColour(m_gaps[closing], m_content.gaps[closing].closed);
    m_currentGap = closing;
    ++m_doneCount;
    if (recorder().running() && recorder().kind() == RunKind::Mistakes)
        openMissedAgain(closing);
    // The last gap's word is heard within the whole text.
    sayAloud(m_doneCount == gapCount() ? wholeText(m_content, controls()) : completedWord(m_content, controls(), closing));
    if (m_doneCount == gapCount()) {
        finishRun();
        message(Common::MsgAccomplished, MessageIcon::Exclamation);
        showRestartOnStart(true);
        sayRunEnd();
        // Start takes the focus before Next is disabled, so that losing Next's
        // focus does not land on the Char button.
        focusIfPossible(startButton());
        m_currentGap = 0;
        m_doneCount = 0;
        nextButton()->setEnabled(false);
        solutionButton()->setEnabled(false);
        return;
    }
    FocusNextGap();
}

void GapTextWindow::FocusNextGap()
{
    const int last = gapCount() - 1;
    // After the gaps behind the current one, wrap to 0; the current gap comes last.
    for (int tried = 0; tried <= last; ++tried) {
        m_currentGap = m_currentGap < last ? m_currentGap + 1 : 0;
        if (isOpen(m_currentGap)) {
            focusGap(m_currentGap);
            return;
        }
    }
}

void GapTextWindow::solution()
{
    recordShown(m_currentGap);
    recorder().solutionShown();
    m_repeats.miss(m_currentGap);
    showSolution(QString::fromUtf8(m_content.gaps[m_currentGap].solution), gapRule(m_content, m_currentGap), solutionWord(m_content, m_currentGap));
}

} // namespace k04d
