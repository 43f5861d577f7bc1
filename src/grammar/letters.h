#pragma once
#include <QString>
#include <QStringList>

// The letters of Hungarian as the rules see them: vowels by harmony class,
// long and short pairs, the sound a word ends in.
namespace k04d::grammar {

enum class Harmony {
    Back,         // a back vowel (a á o ó u ú), last vowel not ö ő ü ű: szoba, mozi, kávé
    Front,        // no back vowel, last vowel e é i í: lift, épület
    FrontRounded, // last vowel ö ő ü ű: rendelő, gyümölcs
};

bool isVowel(QChar c);
bool isBackVowel(QChar c);
// i í e é: beside a back vowel they leave the back form standing.
bool isNeutralVowel(QChar c);
bool isRoundedFrontVowel(QChar c); // ö ő ü ű
bool isLongVowel(QChar c);         // á é í ó ő ú ű

// The last vowel decides first (ö ő ü ű: front), then any back vowel (back).
Harmony harmonyOfVowels(QStringView word);
// Each back vowel of the word once, in the order it comes.
QStringList backVowelsOf(QStringView word);
// Each of i, í, e, é in the word once, in the order it comes.
QStringList neutralVowelsOf(QStringView word);
QChar lastVowel(QStringView word);

// The letter a word ends in, a digraph as one letter ("sz", "ly", "dzs"),
// a doubled consonant as one ("toll": "l").
QString finalLetter(QStringView word);
// j, l, ly, n, ny, r, s, sz, z, zs: most words take -t after them without a linking vowel.
bool takesPlainT(const QString &finalConsonant);

// a → á, e → é (case kept); other letters unchanged.
QChar lengthened(QChar c);
// The same letter without its length mark: á → a, ő → ö, ű → ü.
QChar shortened(QChar c);
// The same letters but for length marks: "szoba" and "szobá", "hídat" and "hidat".
bool differOnlyInLength(QStringView a, QStringView b);
// Edits (insert, delete, replace) from one text to the other.
int editDistance(QStringView a, QStringView b);

} // namespace k04d::grammar
