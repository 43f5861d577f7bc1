/*
 * Classifies Hungarian letters by case-insensitive lookup in fixed letter sets, and builds on
 * those sets a word's harmony class, its last vowel and final letter, the long and short vowel
 * pairs, and an edit distance. Each predicate lowers its letter first, so capitals count as the
 * same vowel. The lists, lastVowel and finalLetter return lower case, which is the case
 * takesPlainT's list is written in.
 */
#include "grammar/letters.h"

#include <QList>
#include <algorithm>

namespace k04d::grammar {

namespace {

bool among(QChar c, QStringView letters)
{
    return letters.contains(c.toLower());
}

// Each vowel of one kind once, in the order the word has them.
QStringList vowelsOf(QStringView word, bool (*kind)(QChar))
{
    QStringList vowels;
    // The kind is tested on the letter as typed but stored lowered, so "Ajtó" and "ajtó" give the
    // same list; a and á stay separate entries.
    for (QChar c : word) {
        const QString vowel(c.toLower());
        if (kind(c) && !vowels.contains(vowel))
            vowels.append(vowel);
    }
    return vowels;
}

} // namespace

bool isVowel(QChar c)
{
    return among(c, u"aáeéiíoóöőuúüű");
}

bool isBackVowel(QChar c)
{
    return among(c, u"aáoóuú");
}

bool isNeutralVowel(QChar c)
{
    return among(c, u"eéií");
}

bool isRoundedFrontVowel(QChar c)
{
    return among(c, u"öőüű");
}

bool isLongVowel(QChar c)
{
    return among(c, u"áéíóőúű");
}

Harmony harmonyOfVowels(QStringView word)
{
    // A rounded last vowel wins over any back vowel, so "sofőr" is FrontRounded, not Back. A word
    // with no vowel comes out Front.
    if (isRoundedFrontVowel(lastVowel(word)))
        return Harmony::FrontRounded;
    return std::any_of(word.begin(), word.end(), isBackVowel) ? Harmony::Back : Harmony::Front;
}

QStringList backVowelsOf(QStringView word)
{
    return vowelsOf(word, isBackVowel);
}

QStringList neutralVowelsOf(QStringView word)
{
    return vowelsOf(word, isNeutralVowel);
}

QChar lastVowel(QStringView word)
{
    for (auto i = word.size(); i > 0; --i)
        if (isVowel(word[i - 1]))
            return word[i - 1].toLower();
    // A null character when the word has no vowel; it matches none of the vowel sets.
    return {};
}

QString finalLetter(QStringView word)
{
    const QString lower = word.toString().toLower();
    // "dzs" must be tried before "dz" and "zs", which it also ends in. A doubled consonant needs
    // no case of its own: "toll" simply gives its last "l".
    for (const char *digraph : {"dzs", "cs", "dz", "gy", "ly", "ny", "sz", "ty", "zs"})
        if (lower.endsWith(QLatin1String(digraph)))
            return QLatin1String(digraph);
    return lower.isEmpty() ? QString() : lower.right(1);
}

bool takesPlainT(const QString &finalConsonant)
{
    static const QStringList plain{"j", "l", "ly", "n", "ny", "r", "s", "sz", "z", "zs"};
    return plain.contains(finalConsonant);
}

QChar lengthened(QChar c)
{
    const QChar lower = c.toLower();
    const QChar longer = lower == u'a' ? QChar(u'á') : lower == u'e' ? QChar(u'é') : lower;
    return c.isUpper() ? longer.toUpper() : longer;
}

QChar shortened(QChar c)
{
    static const QString longs = QStringLiteral("áéíóőúűÁÉÍÓŐÚŰ");
    static const QString shorts = QStringLiteral("aeioöuüAEIOÖUÜ");
    const auto at = longs.indexOf(c);
    return at < 0 ? c : shorts[at];
}

bool differOnlyInLength(QStringView a, QStringView b)
{
    // Equal texts are not a slip of length, so they give false.
    if (a.size() != b.size() || a == b)
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (shortened(a[i]) != shortened(b[i]))
            return false;
    return true;
}

int editDistance(QStringView a, QStringView b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            // Deleting, inserting or replacing. `diagonal` is the previous row's value at j-1,
            // saved before that cell was overwritten. For example, "ház" to "haz" costs 1.
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace k04d::grammar
