#pragma once
#include "frame/practisequeue.h"
#include "grammar/rule.h"

#include <QString>
#include <QStringList>
#include <span>

namespace k04d {

// One item of a drill: the prompt and the form the learner must make of it (UTF-8).
struct DrillItem {
    const char *question;
    const char *answer;
};

// The drill of exercises 1a to 2c without any widget: the word lists, which
// items are done, the count and the variant. The drill window drives it.
class DrillEngine
{
public:
    // `items` covers the extended variant; the normal one uses the first `normalSize`.
    // `rules` holds the rule of each item, by the same index.
    DrillEngine(std::span<const DrillItem> items, int normalSize, std::span<const grammar::ItemRule> rules);

    // An answered item's prompt is empty until the prompts are filled again.
    QStringList Questions;
    QStringList Answers;
    int CurrentIndex = 0;
    int DoneCount = 0;
    int RoundSize = 0;
    int PlusMode = 0; // 0 normal, 1 extended

    void FillQuestions();
    void FillAnswers();
    // Draws an item not yet done from lower..upper (inclusive).
    void PickRandom(int lower, int upper);

    // A new run of the current variant: every item back, its size set, the first item drawn.
    void beginRun();
    // A practise run of the current variant: only `items` (indices), in random
    // order; a missed one comes back (frame/practisequeue.h). RoundSize grows
    // with each repeat.
    void beginPractise(const QList<int> &items);
    bool practising() const { return m_practise.active(); }
    // The item on display was missed (a wrong answer or Solution); in a practise run it comes back.
    void missCurrent() { m_practise.missCurrent(); }
    // Both boxes trimmed and joined, compared exactly with the item on display.
    bool isCorrect(const QString &question, const QString &answer) const;

    // Nothing: the count is already past the run's size, so neither happens.
    enum class Outcome { NextItem, RunFinished, Nothing };
    // The item on display is used up and counted; then the next one is drawn,
    // or the run is over and every item comes back for the next run.
    Outcome AcceptAnswer();
    // Back to the normal variant's start: nothing done, item 0 current.
    void ResetExercise();

    QString prompt() const;
    QString solution() const;
    // The rule that forms the answer of the item on display.
    const grammar::ItemRule &rule() const;
    // The highest index the current variant draws from.
    int upperIndex() const;
    int normalSize() const { return m_normalSize; }
    int extendedSize() const { return static_cast<int>(m_items.size()); }

private:
    std::span<const DrillItem> m_items;
    std::span<const grammar::ItemRule> m_rules;
    PractiseQueue m_practise; // inactive in a whole run
    int m_normalSize;
};

} // namespace k04d
