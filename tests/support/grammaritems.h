#pragma once
// Every item that has a rule, reached the same way whatever its exercise: the
// five drills by the index of their word tables, exercise 3 by item, exercises
// 4 and 5 by gap. What the tables hold is read from the content tables
// themselves, so that a rule is checked against them and not against itself.

#include "grammar/diagnosis.h"
#include "grammar/rule.h"

#include <QString>
#include <QStringList>

namespace k04d::test {

// "1a", "1b", "2a", "2b", "2c", "3", "4", "5".
QStringList ruleFamilies();
int itemCount(const QString &family);
// How many rules the family's rule table holds (for exercise 3: one per scene).
int ruleCount(const QString &family);
const grammar::ItemRule &ruleOf(const QString &family, int index);

// The right answer as the exercise's table has it: a drill's answer, a model
// sentence, or the word in front of a gap followed by its ending.
QString tableAnswer(const QString &family, int index);
// A drill's prompt: the word the learner is shown.
QString tablePrompt(const QString &family, int index);
// The second right answer of a gap that takes two, else empty.
QString tableAlternative(const QString &family, int index);

// The diagnosis of what a learner typed, put together as the item's window
// does: a drill's joined boxes, a whole sentence, a gap's text (and the word
// box in front of it, where there is one).
grammar::Diagnosis diagnosisOf(const QString &family, int index, const QString &typed, const QString &wordBox = {});

} // namespace k04d::test
