#pragma once
#include "grammar/forming.h"

#include <QString>

// The sentences the explanations and diagnoses are made of, each one whole and
// translated in the "Grammar" context. None of them spells out an answer: they
// name the rule and the part of the word it concerns. Those that do not apply
// to a word come back empty.
namespace k04d::grammar::sentence {

// Exercise 3: what the question (hova? hol?) asks for.
QString suffixChosen(Suffix suffix);
// posta: usually -ra/-re and -n, where a room takes -ba/-ban. Said instead of
// suffixChosen: "onto something" would read as if postára meant on top of the building.
QString surfacePlace(const Word &word);
// The question the item's suffix answers: surfacePlace for such a word, else suffixChosen.
QString question(const ItemRule &rule, const Word &word);
// "Budapest is a compound: its last part, Pest, decides."
QString compound(const Word &word);
// London: a foreign name follows its vowels like any word.
QString followsItsVowels(const ItemRule &rule, const Word &word);
// The form of a place suffix by harmony (back or front; -on, -en or -ön).
QString placeHarmony(const ItemRule &rule, const Word &word);
// The i, í, e or é beside the back vowels of a word that takes the back form
// change nothing. Said of the word alone: after a back vowel, a last e or é
// does not always leave the back form standing (hotel: hotelben).
QString neutralVowels(const Word &word);
// The final a or e becomes long before the suffix.
QString lengthening(const Word &word);
// Which linking vowel, o, e or ö, by harmony.
QString linkingVowel(const ItemRule &rule, const Word &word);
// The linking vowel goes with the word's vowels: back or front, not naming it.
QString linkingDirection(const ItemRule &rule, const Word &word);
// The sentence of an accusative rule's kind (-t alone, a linking vowel, -at/-et, a stem change ...).
QString accusativeRule(const ItemRule &rule, const Word &word);
// A word in -s made from a number may also take -t alone.
QString alsoPlainT();
// A letter typed without or with a length mark where the right answer has the other.
QString accent(QChar right, bool lengthenedFinal);
QString spelling(const QString &word);
// The word is right but its article ("a " of "a Gellérthegy") was left out.
QString articleKept(const QString &prompt);

// The sentences that are not empty, one after the other.
QString joined(const QStringList &sentences);

} // namespace k04d::grammar::sentence
