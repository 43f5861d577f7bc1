#pragma once
#include "record/runrecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace k04d {

// The words Results writes into its CSV files in one language (the header,
// the variants and kinds, the lines of the missed items), taken from the
// program's own translations, so that a file saved in any of them reads back.
struct SavedTexts {
    QString language;   // "en", "de", "hu"
    QStringList header; // in the columns' order of the file's version
    QString normal, plus, wholeRun, mistakes;
    QString right;         // "%1: right %2"
    QString typed;         // "typed %1"
    QString solutionShown; // "Solution shown"
};

// The texts of each language given ("en" is the code's own), in that order;
// a language without a translation in the program is left out.
QList<SavedTexts> savedTextsOf(const QStringList &languages);

// The missed items of one "Missed items" cell, as missedItemsText() wrote them
// in that language; nothing when a line is not one of them. The questions, the
// answers and what was typed come back as they were; a line break the learner
// typed joins its line again. Items written by a file carry no item number (-1).
std::optional<QList<MissedItem>> missedItemsFrom(const QString &cell, const SavedTexts &texts);

} // namespace k04d
