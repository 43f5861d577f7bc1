/*
 * Turns a RunRecord into the words and numbers shown in the Results window, on the clipboard and
 * in a saved file, translated in the "ResultsWindow" context. The English sources in kSources and
 * kColumnTitles are handed out untranslated by runTextSources and runColumnSource so a saved file
 * can be matched back; the other functions translate them on each call. missedItemLines and
 * missedItemRules walk run.missed in the same order, so their entries pair up by index.
 */
#include "record/runtexts.h"

#include "record/itemrule.h"

#include <QCoreApplication>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

// QT_TRANSLATE_NOOP lets the translation tools collect each text while the pointer stays the
// English source.
const RunTextSources kSources = {
    .normal = QT_TRANSLATE_NOOP("ResultsWindow", "normal"),
    .plus = QT_TRANSLATE_NOOP("ResultsWindow", "Plus"),
    .wholeRun = QT_TRANSLATE_NOOP("ResultsWindow", "whole run"),
    .mistakes = QT_TRANSLATE_NOOP("ResultsWindow", "mistakes"),
    .right = QT_TRANSLATE_NOOP("ResultsWindow", "%1: right %2"),
    .typed = QT_TRANSLATE_NOOP("ResultsWindow", "typed %1"),
    .solutionShown = QT_TRANSLATE_NOOP("ResultsWindow", "Solution shown"),
};

// One title per RunColumn in the enum's order, nine to match kRunColumnCount; runColumnSource
// indexes this array by the enum's value.
const char *const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("ResultsWindow", "Time"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Exercise"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Variant"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Kind"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Items"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Right first time"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Wrong tries"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Solutions shown"),
    QT_TRANSLATE_NOOP("ResultsWindow", "Time taken"),
};

} // namespace

const RunTextSources &runTextSources()
{
    return kSources;
}

const char *runColumnSource(RunColumn column)
{
    return kColumnTitles[static_cast<int>(column)];
}

QString exerciseName(Exercise exercise)
{
    // Left untranslated: the number reads the same in every language.
    return QString::fromLatin1(exerciseNumber(exercise));
}

QString variantName(bool plus)
{
    return translated(plus ? kSources.plus : kSources.normal);
}

QString kindName(RunKind kind)
{
    return translated(kind == RunKind::Mistakes ? kSources.mistakes : kSources.wholeRun);
}

QString shownTime(const QDateTime &time)
{
    // Year first: one unambiguous order in every language the program speaks.
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString shownDuration(qint64 seconds)
{
    // A negative span shows as 0:00. Under an hour the minutes are not padded: 125 s gives 2:05.
    // From one hour on they are: 3725 s gives hour 1, minutes 62 % 60 = 2 and seconds 5, so
    // 1:02:05.
    seconds = qMax<qint64>(seconds, 0);
    const qint64 hours = seconds / 3600;
    const QString minutesAndSeconds = QStringLiteral("%1:%2")
                                          .arg(hours > 0 ? QString::number(seconds / 60 % 60).rightJustified(2, u'0')
                                                         : QString::number(seconds / 60))
                                          .arg(QString::number(seconds % 60).rightJustified(2, u'0'));
    return hours > 0 ? QString::number(hours) + u':' + minutesAndSeconds : minutesAndSeconds;
}

QString typedAnswers(const MissedItem &item)
{
    return item.wrongAnswers.join(QStringLiteral("; "));
}

QStringList missedItemLines(const RunRecord &run)
{
    QStringList lines;
    for (const MissedItem &item : run.missed) {
        // Example: for question Q, answer A, typed x and y, and Solution shown, the English line
        // reads "Q: right A; typed x; y; Solution shown". The typed part and the Solution part are
        // left out when they do not apply.
        QString line = translated(kSources.right).arg(item.question, item.answer);
        if (!item.wrongAnswers.isEmpty())
            line += QStringLiteral("; ") + translated(kSources.typed).arg(typedAnswers(item));
        if (item.solutionShown)
            line += QStringLiteral("; ") + translated(kSources.solutionShown);
        lines.append(line);
    }
    return lines;
}

QString missedItemsText(const RunRecord &run)
{
    return missedItemLines(run).join(u'\n');
}

QStringList missedItemRules(const RunRecord &run)
{
    QStringList rules;
    for (const MissedItem &item : run.missed)
        rules.append(itemRuleText(run.exercise, run.plus, item));
    return rules;
}

QString missedItemRulesText(const RunRecord &run)
{
    // As soon as any rule is known, every rule is joined, empty ones too, so each stays on its
    // item's line: the rules "" and R give LF then R. No misses, or no known rule, gives an empty
    // string.
    const QStringList rules = missedItemRules(run);
    for (const QString &rule : rules)
        if (!rule.isEmpty())
            return rules.join(u'\n');
    return QString();
}

QString runColumnTitle(RunColumn column)
{
    return translated(runColumnSource(column));
}

QString runCell(const RunRecord &run, RunColumn column)
{
    switch (column) {
    // Only the finish time is listed; the Duration column covers the span from start to finish.
    case RunColumn::Time: return shownTime(run.finished);
    case RunColumn::Exercise: return exerciseName(run.exercise);
    case RunColumn::Variant: return variantName(run.plus);
    case RunColumn::Kind: return kindName(run.kind);
    case RunColumn::Items: return QString::number(run.items);
    case RunColumn::RightFirstTime: return QString::number(run.rightFirstTime());
    case RunColumn::WrongTries: return QString::number(run.wrongTries());
    case RunColumn::Solutions: return QString::number(run.solutionsShown());
    case RunColumn::Duration: return shownDuration(run.seconds());
    }
    // Reached only by a value cast from outside the enum.
    return QString();
}

QString runCellHeard(const RunRecord &run, RunColumn column)
{
    const QString value = runCell(run, column);
    // Time and Kind already read as words and stay as they are; every other cell gets its column's
    // words, so an Exercise cell of 1a is said as "exercise 1a".
    switch (column) {
    case RunColumn::Time:
    case RunColumn::Kind: return value;
    case RunColumn::Exercise: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "exercise %1")).arg(value);
    case RunColumn::Variant: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "variant %1")).arg(value);
    case RunColumn::Items: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "items %1")).arg(value);
    case RunColumn::RightFirstTime: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "right first time %1")).arg(value);
    case RunColumn::WrongTries: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "wrong tries %1")).arg(value);
    case RunColumn::Solutions: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "solutions shown %1")).arg(value);
    case RunColumn::Duration: return translated(QT_TRANSLATE_NOOP("ResultsWindow", "time taken %1")).arg(value);
    }
    return value;
}

} // namespace k04d
