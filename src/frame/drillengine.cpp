/*
 * Keeps the state of one drill over a fixed table of items: the prompts in Questions, the expected
 * forms in Answers, the index on display and the count of answers accepted. In a whole run, each
 * accepted item's prompt is blanked, and the next item is drawn from the prompts still non-empty
 * in the variant's range. When DoneCount reaches RoundSize, every prompt is filled again. In a
 * practise run, the practise queue chooses the next item instead and can bring a missed one back.
 * FillAnswers must have run before solution() or isCorrect give anything, since both read Answers
 * at CurrentIndex.
 */
#include "frame/drillengine.h"

#include "platform/randomsource.h"
#include "shell/composedtext.h"
#include "shell/trimspaces.h"

namespace k04d {

DrillEngine::DrillEngine(std::span<const DrillItem> items, int normalSize, std::span<const grammar::ItemRule> rules)
    : m_items(items)
    , m_rules(rules)
    , m_normalSize(normalSize)
{
}

void DrillEngine::FillQuestions()
{
    Questions.clear();
    for (const DrillItem &item : m_items)
        Questions.append(QString::fromUtf8(item.question));
}

void DrillEngine::FillAnswers()
{
    Answers.clear();
    for (const DrillItem &item : m_items)
        Answers.append(QString::fromUtf8(item.answer));
}

void DrillEngine::PickRandom(int lower, int upper)
{
    // Bounds that are out of range or inverted leave CurrentIndex unchanged.
    if (lower < 0 || upper >= Questions.size() || upper < lower)
        return;
    // A range with every item done would draw for ever; leave the index as it is.
    bool anyLeft = false;
    for (int i = lower; i <= upper && !anyLeft; ++i)
        anyLeft = !Questions.at(i).isEmpty();
    if (!anyLeft)
        return;
    // Draws until a non-empty prompt comes up, which must happen because one was found above. For
    // example, with range 0..9 and only item 4 left, every draw but 4 is repeated.
    do {
        CurrentIndex = randomIndex(lower, upper);
    } while (Questions.at(CurrentIndex).isEmpty());
}

void DrillEngine::beginRun()
{
    // Clearing the queue makes practising() false, so AcceptAnswer takes the whole-run path.
    m_practise.clear();
    FillQuestions();
    if (PlusMode == 0) {
        RoundSize = m_normalSize;
        PickRandom(0, m_normalSize - 1);
    } else if (PlusMode == 1) {
        RoundSize = extendedSize();
        PickRandom(0, extendedSize() - 1);
    }
}

void DrillEngine::beginPractise(const QList<int> &items)
{
    FillQuestions();
    // Indices outside the prompt list are dropped, so the queue holds only items that prompt(),
    // solution() and rule() can read.
    QList<int> valid;
    for (int item : items)
        if (item >= 0 && item < Questions.size())
            valid.append(item);
    m_practise.begin(valid);
    RoundSize = m_practise.size();
    DoneCount = 0;
    if (m_practise.active())
        CurrentIndex = m_practise.current();
}

bool DrillEngine::isCorrect(const QString &question, const QString &answer) const
{
    // The trimmed question and answer are joined and passed through composed, so "ház " and " ban"
    // are compared as one word with the item's answer.
    return composed(trimSpaces(question) + trimSpaces(answer)) == solution();
}

DrillEngine::Outcome DrillEngine::AcceptAnswer()
{
    if (CurrentIndex < 0 || CurrentIndex >= Questions.size())
        return Outcome::Nothing;
    // A practise run may ask an item again: its prompt stays.
    if (practising()) {
        ++DoneCount;
        // While the queue still has an item, RoundSize is read again, because a missed item's
        // repeat makes the run longer.
        if (m_practise.answerCurrent()) {
            CurrentIndex = m_practise.current();
            RoundSize = m_practise.size();
            return Outcome::NextItem;
        }
        // When the queue is empty, the run's size becomes the number of answers it took, repeats
        // included.
        RoundSize = DoneCount;
        FillQuestions();
        DoneCount = 0;
        return Outcome::RunFinished;
    }
    // A blank prompt marks the item done, so PickRandom never draws it again in this run.
    Questions[CurrentIndex].clear();
    ++DoneCount;
    if (DoneCount < RoundSize) {
        PickRandom(0, upperIndex());
        return Outcome::NextItem;
    }
    // If DoneCount is already past RoundSize, neither branch applies and the result is Nothing.
    if (DoneCount == RoundSize) {
        FillQuestions();
        DoneCount = 0;
        return Outcome::RunFinished;
    }
    return Outcome::Nothing;
}

void DrillEngine::ResetExercise()
{
    CurrentIndex = 0;
    DoneCount = 0;
    PlusMode = 0;
    m_practise.clear();
    FillQuestions();
}

QString DrillEngine::prompt() const
{
    // value() gives an empty string for an index outside the list.
    return Questions.value(CurrentIndex);
}

QString DrillEngine::solution() const
{
    return Answers.value(CurrentIndex);
}

const grammar::ItemRule &DrillEngine::rule() const
{
    // m_rules is indexed like the items, so CurrentIndex must lie inside m_rules.
    return m_rules[static_cast<std::size_t>(CurrentIndex)];
}

int DrillEngine::upperIndex() const
{
    return (PlusMode == 1 ? extendedSize() : m_normalSize) - 1;
}

} // namespace k04d
