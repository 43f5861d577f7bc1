#pragma once
#include "record/runrecord.h"

#include <QString>
#include <QStringList>

namespace k04d {

// How a run and its missed items read in the Results window, on the clipboard
// and in a saved file, in the language on screen (the Results window's texts).

QString exerciseName(Exercise exercise);        // "1a" … "5"
QString variantName(bool plus);                  // "normal" or "Plus"
QString kindName(RunKind kind);                  // "whole run" or "mistakes"
QString shownTime(const QDateTime &time);        // local, "2026-12-14 09:05"
QString shownDuration(qint64 seconds);           // "2:05", "1:02:05"
// What the learner typed for an item, in order, "; " between.
QString typedAnswers(const MissedItem &item);
// One line per missed item: the question, the right answer, what was typed
// and whether Solution showed it.
QStringList missedItemLines(const RunRecord &run);
QString missedItemsText(const RunRecord &run); // the lines, LF between them
// The rule of each missed item, in the order of the lines above; empty for an
// item whose rule the exercise does not know.
QStringList missedItemRules(const RunRecord &run);
// The rules, LF between them, each on the line of its item; empty when no rule is known.
QString missedItemRulesText(const RunRecord &run);

// The columns of a run as the Results window lists them.
enum class RunColumn { Time, Exercise, Variant, Kind, Items, RightFirstTime, WrongTries, Solutions, Duration };
constexpr int kRunColumnCount = 9;
QString runColumnTitle(RunColumn column);
QString runCell(const RunRecord &run, RunColumn column);
// A cell as a screen reader says it, naming its column where the value alone
// would not ("items 17"), so that a row read whole says which number is which.
QString runCellHeard(const RunRecord &run, RunColumn column);

// The English texts behind the words above (context "ResultsWindow"), so that
// a saved file can be read back in whichever language wrote it.
struct RunTextSources {
    const char *normal;        // variantName(false)
    const char *plus;          // variantName(true)
    const char *wholeRun;      // kindName(RunKind::Whole)
    const char *mistakes;      // kindName(RunKind::Mistakes)
    const char *right;         // a missed item's line: "%1: right %2"
    const char *typed;         // then "; typed %1"
    const char *solutionShown; // then "; Solution shown"
};
const RunTextSources &runTextSources();
const char *runColumnSource(RunColumn column);

} // namespace k04d
