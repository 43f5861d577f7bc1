/*
 * Reads the words that Results wrote into its CSV files back, in each language the program has
 * translations for. savedTextsOf fills one SavedTexts per language from the "ResultsWindow" texts.
 * missedItemsFrom cuts the right-answer text at %1 and %2, groups the cell's lines into items, and
 * has itemFrom take off the solution-shown ending, then the typed part, then the question and
 * answer. A single line that fails makes the whole cell fail.
 */
#include "classview/savedtexts.h"

#include "record/csvexport.h"
#include "record/runtexts.h"

#include <QTranslator>

namespace k04d {

namespace {

// A text with the places %1 and %2, cut at them.
struct TwoPlaces {
    QString before, between, after;
    bool secondFirst = false; // %2 stands before %1
    // Set only when both places are found and some text stands between them; with nothing between,
    // the question and the answer could not be told apart.
    bool valid = false;
};

TwoPlaces cutAtPlaces(const QString &text)
{
    const qsizetype one = text.indexOf(QLatin1String("%1"));
    const qsizetype two = text.indexOf(QLatin1String("%2"));
    TwoPlaces cut;
    if (one < 0 || two < 0)
        return cut;
    const qsizetype first = qMin(one, two);
    const qsizetype second = qMax(one, two);
    cut.before = text.left(first);
    // For "%1: right %2": one is 0 and two is 10, so before and after are empty and between is ":
    // right ".
    cut.between = text.mid(first + 2, second - first - 2);
    cut.after = text.mid(second + 2);
    cut.secondFirst = two < one;
    cut.valid = !cut.between.isEmpty();
    return cut;
}

// Where the right answer's words begin a line of an item, or -1.
qsizetype betweenAt(const QString &line, const TwoPlaces &right)
{
    if (!line.startsWith(right.before))
        return -1;
    return line.indexOf(right.between, right.before.size());
}

std::optional<MissedItem> itemFrom(QString line, const SavedTexts &texts, const TwoPlaces &right)
{
    const QString separator = QStringLiteral("; ");
    MissedItem item;
    const qsizetype between = betweenAt(line, right);
    if (between < 0)
        return std::nullopt;
    const QString solution = separator + texts.solutionShown;
    // The size check keeps the ending from being cut out of the right-answer words themselves.
    if (line.endsWith(solution) && line.size() - solution.size() >= between + right.between.size()) {
        item.solutionShown = true;
        line.chop(solution.size());
    }
    const qsizetype place = texts.typed.indexOf(QLatin1String("%1"));
    const QString typedBefore = texts.typed.left(place);
    const QString typedAfter = texts.typed.mid(place + 2);
    QString rightPart = line;
    if (place >= 0 && !typedBefore.isEmpty()) {
        // Looked for only after the right-answer words, so a "; typed" inside the question is not
        // taken. Example: "ing: right inget; typed inge" finds it at 16, gives the wrong answers
        // ["inge"] and leaves "ing: right inget", from which "ing" and "inget" are cut.
        const qsizetype typedAt = line.indexOf(separator + typedBefore, between + right.between.size());
        if (typedAt >= 0) {
            QString typed = line.mid(typedAt + separator.size() + typedBefore.size());
            if (!typed.endsWith(typedAfter))
                return std::nullopt;
            typed.chop(typedAfter.size());
            // Several wrong tries stand joined by "; ", so each becomes one answer and wrongTries
            // counts them.
            item.wrongAnswers = typed.split(separator);
            item.wrongTries = int(item.wrongAnswers.size());
            rightPart = line.left(typedAt);
        }
    }
    if (!rightPart.endsWith(right.after) || rightPart.size() - right.after.size() < between + right.between.size())
        return std::nullopt;
    const QString first = rightPart.mid(right.before.size(), between - right.before.size());
    const QString second = rightPart.mid(between + right.between.size(),
                                         rightPart.size() - right.after.size() - between - right.between.size());
    item.question = right.secondFirst ? second : first;
    item.answer = right.secondFirst ? first : second;
    return item;
}

} // namespace

QList<SavedTexts> savedTextsOf(const QStringList &languages)
{
    QList<SavedTexts> all;
    for (const QString &language : languages) {
        QTranslator translator;
        if (language != QLatin1String("en")
            && !translator.load(QStringLiteral(":/i18n/kvatoli04_%1.qm").arg(language)))
            continue;
        const auto in = [&translator](const char *source) {
            const QString translated = translator.translate("ResultsWindow", source);
            // An empty translation falls back to the source text, and so does every text for "en",
            // where nothing is loaded.
            return translated.isEmpty() ? QString::fromUtf8(source) : translated;
        };
        SavedTexts texts;
        texts.language = language;
        for (const char *source : csvHeaderSources())
            texts.header.append(in(source));
        const RunTextSources &sources = runTextSources();
        texts.normal = in(sources.normal);
        texts.plus = in(sources.plus);
        texts.wholeRun = in(sources.wholeRun);
        texts.mistakes = in(sources.mistakes);
        texts.right = in(sources.right);
        texts.typed = in(sources.typed);
        texts.solutionShown = in(sources.solutionShown);
        all.append(texts);
    }
    return all;
}

std::optional<QList<MissedItem>> missedItemsFrom(const QString &cell, const SavedTexts &texts)
{
    QList<MissedItem> items;
    // An empty cell is zero items, not a failure; runFrom then accepts it only for a run with
    // every item right first time.
    if (cell.isEmpty())
        return items;
    const TwoPlaces right = cutAtPlaces(texts.right);
    if (!right.valid)
        return std::nullopt;
    // One line per item; a line that does not begin one goes on what the
    // learner typed on the line before (a line break typed in exercise 3).
    QStringList lines;
    for (const QString &line : cell.split(u'\n')) {
        // The first line always opens an item, even one that does not match; itemFrom then rejects
        // it and the whole cell fails.
        if (betweenAt(line, right) >= 0 || lines.isEmpty())
            lines.append(line);
        else
            lines.last() += u'\n' + line;
    }
    for (const QString &line : lines) {
        std::optional<MissedItem> item = itemFrom(line, texts, right);
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

} // namespace k04d
