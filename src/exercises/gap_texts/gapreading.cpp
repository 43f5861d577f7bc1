/*
 * Rebuilds the Hungarian words of a gap text for reading aloud, using the design table and the
 * live boxes. A gap's word is found through the design line just before its Text14(i) entry, so
 * design order is reading order. completedWord and wholeText read the boxes as they stand now,
 * while textInFront and solutionWord read the printed captions.
 */
#include "exercises/gap_texts/gapreading.h"

#include "forms/controls.h"
#include "shell/trimspaces.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace k04d {

namespace {

QString gapName(int gap)
{
    return QStringLiteral("Text14(%1)").arg(gap);
}

bool isGap(const ControlSpec &line)
{
    return QString::fromLatin1(line.name).startsWith(QLatin1String("Text14("));
}

// The design line in front of a gap: the piece or word box it completes.
const ControlSpec *lineInFront(const GapTextContent &content, int gap)
{
    const QString name = gapName(gap);
    // Starts at 1, since the first line has nothing in front of it; a gap that is not found, or is
    // found first, gives null.
    for (std::size_t i = 1; i < content.design.size(); ++i)
        if (QString::fromLatin1(content.design[i].name) == name)
            return &content.design[i - 1];
    return nullptr;
}

QString lastWord(const QString &text)
{
    // Splits on single spaces and skips empty parts, so the word is the text after the last space;
    // e.g. Kati piros plus at gives pirosat.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? QString() : words.last();
}

QString textOf(const Controls &controls, const char *name)
{
    const QLineEdit *box = controls.edit(QString::fromLatin1(name));
    return box ? box->text() : QString();
}

} // namespace

QString completedWord(const GapTextContent &content, const Controls &controls, int gap)
{
    const ControlSpec *front = lineInFront(content, gap);
    // Trimmed so that spaces typed around the ending do not split it from its word.
    const QString gapText = trimSpaces(controls.edit(QStringLiteral("Text14"), gap)->text());
    return lastWord((front ? textOf(controls, front->name) : QString()) + gapText);
}

QString textInFront(const GapTextContent &content, int gap)
{
    const ControlSpec *front = lineInFront(content, gap);
    return front ? QString::fromUtf8(front->caption) : QString();
}

QString solutionWord(const GapTextContent &content, int gap)
{
    const GapSpec &expected = content.gaps[static_cast<std::size_t>(gap)];
    // Here the word in front changes too, so the last word comes from other; e.g. Három zsemlét
    // gives zsemlét.
    if (expected.check == GapCheck::JoinedWithWord)
        return lastWord(QString::fromUtf8(expected.other));
    const ControlSpec *front = lineInFront(content, gap);
    return lastWord(QString::fromUtf8(front ? front->caption : "") + QString::fromUtf8(expected.expectedEnding));
}

QString wholeText(const GapTextContent &content, const Controls &controls)
{
    QString text;
    for (const ControlSpec &line : content.design) {
        if (line.kind != Kind::Edit)
            continue;
        const QString shown = trimSpaces(textOf(controls, line.name));
        if (isGap(line))
            text += shown; // completes the word in front
        else if (!shown.isEmpty())
            text += QLatin1Char(' ') + shown;
    }
    static const QRegularExpression spaces(QStringLiteral(" +"));
    static const QRegularExpression beforePunctuation(QStringLiteral(" ([.,?!])"));
    // Runs of spaces become one, and a space before punctuation is dropped, so kérek . becomes
    // kérek.
    return text.replace(spaces, QStringLiteral(" ")).replace(beforePunctuation, QStringLiteral("\\1")).trimmed();
}

} // namespace k04d
