#include "exercises/gap_texts/gaptextwindow.h"

#include "exercises/gap_texts/gapreading.h"
#include "access/announcer.h"
#include "access/spokentext.h"
#include "forms/formbuilder.h"
#include "shell/boxbehaviour.h"
#include "shell/common.h"
#include "shell/composedtext.h"
#include "shell/trimspaces.h"

#include <QEvent>
#include <QFocusEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace k04d {

namespace {

// The text in front of a control: the design line before it.
QString textInFront(std::span<const ControlSpec> design, const QString &name)
{
    for (std::size_t i = 1; i < design.size(); ++i)
        if (QString::fromLatin1(design[i].name) == name)
            return QString::fromUtf8(design[i - 1].caption);
    return QString();
}

} // namespace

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

// A screen reader hears each gap's number and the text in front of it, as a
// learner who sees the window reads it.
void GapTextWindow::nameBoxes()
{
    const int count = gapCount();
    for (int i = 0; i < count; ++i) {
        m_gaps[i]->setAccessibleName(QCoreApplication::translate("GapTextWindow", "Gap %1 of %2").arg(i + 1).arg(count));
        m_gaps[i]->setAccessibleDescription(QCoreApplication::translate("GapTextWindow", "After: %1")
                                                .arg(textInFront(m_content.design, m_gaps[i]->objectName())));
        markHungarian(m_gaps[i]);
        if (const char *word = m_content.gaps[i].wordBox) {
            QWidget *box = controls().widget(QString::fromLatin1(word));
            markHungarian(box);
            box->setAccessibleName(QCoreApplication::translate("GapTextWindow", "Word before gap %1").arg(i + 1));
            box->setAccessibleDescription(
                QCoreApplication::translate("GapTextWindow", "Change its end where the answer needs it"));
        }
    }
    applyAccessibleTexts(controls(), m_content.accessibleTexts, frame().context);
}

QString GapTextWindow::spokenContext(int index, bool closed) const
{
    // The whole text as it stands, this gap marked, other gaps as typed (an
    // empty one by its number); a word and its ending stand together.
    const QChar self(0xE000);
    QString text;
    QString question; // the first piece of the gap's line
    int lineTop = -1;
    QString lineStart;
    for (const ControlSpec &line : m_content.design) {
        const QString name = QString::fromLatin1(line.name);
        auto *box = qobject_cast<QLineEdit *>(controls().widget(name));
        const int gapIndex = box ? static_cast<int>(m_gaps.indexOf(box)) : -1;
        // Pieces and word boxes as they stand now; the word may have been changed.
        const QString shown = spokenText(box ? box->text() : QString::fromUtf8(line.caption));
        if (line.top != lineTop) {
            lineTop = line.top;
            lineStart = shown;
        }
        if (gapIndex == index) {
            question = lineStart;
            text += self;
        } else if (gapIndex >= 0) {
            text += shown.isEmpty()
                        ? QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "gap %1").arg(gapIndex + 1)
                        : shown;
        } else if (!shown.isEmpty()) {
            text += QLatin1Char(' ') + shown;
        }
    }
    // The sentence the gap stands in: from the stop before it to the stop after it.
    static const QRegularExpression stop(QStringLiteral("[.?!]"));
    const qsizetype at = text.indexOf(self);
    const qsizetype start = text.left(at).lastIndexOf(stop) + 1;
    const qsizetype stopAfter = text.indexOf(stop, at);
    QString sentence = text.mid(start, stopAfter < 0 ? -1 : stopAfter + 1 - start);
    const QString typed = m_gaps.at(index)->text().trimmed();
    sentence.replace(self, closed && !typed.isEmpty()
                               ? typed
                               : QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "blank"));
    // The short answer after the slash begins after it.
    static const QRegularExpression leadingSlash(QStringLiteral("^[\\s/]+"));
    sentence.remove(leadingSlash);
    static const QRegularExpression spaceBeforeStop(QStringLiteral(" ([.,?!])"));
    sentence.replace(spaceBeforeStop, QStringLiteral("\\1"));
    sentence = sentence.simplified();
    if (m_content.questionLines && !question.isEmpty() && !sentence.startsWith(question))
        sentence = question + QLatin1Char(' ') + sentence;
    return sentence;
}

QString GapTextWindow::spokenReport() const
{
    QStringList closed;
    for (int i = 0; i < gapCount(); ++i)
        if (!isOpen(i))
            closed.append(QString::number(i + 1));
    QString report = QCoreApplication::translate("GapTextWindow", "%1 of %2 gaps closed.").arg(closed.size()).arg(gapCount());
    if (!closed.isEmpty())
        report += QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "Closed: %1.").arg(closed.join(QStringLiteral(", ")));
    return report;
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

bool GapTextWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        const bool byKey = static_cast<QFocusEvent *>(event)->reason() == Qt::ShortcutFocusReason;
        if (box && m_gaps.contains(box))
            m_leftForKey = byKey ? box : nullptr;
    }
    if (event->type() == QEvent::FocusIn) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && m_gaps.contains(box)) {
            bool ok = false;
            const int index = box->property("Tag").toString().toInt(&ok);
            if (ok && index >= 0 && index < gapCount()) {
                gapFocused(index);
                // Read with the gap as the focus arrives, so it is heard once.
                announcer()->describeOnce(box, m_closedNote, spokenContext(index));
                m_closedNote.clear();
            }
        }
    }
    return ExerciseWindow::eventFilter(watched, event);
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
    const QString question = textInFront(m_content.design, m_gaps.at(index)->objectName()) + QStringLiteral(" …");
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
