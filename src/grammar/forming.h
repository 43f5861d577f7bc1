#pragma once
#include "grammar/letters.h"
#include "grammar/rule.h"

#include <QString>

// Forming an item's answer from its rule and the facts of its word.
namespace k04d::grammar {

// The word of a rule, read: what the ending joins and what decides its form.
struct Word {
    QString lead;      // the text before the word: "a " of "a Gellérthegy", "Három " of "Három zsemle"
    QString word;      // the word the ending joins: "Gellérthegy"
    QString firstPart; // of a compound, "Gellért"; empty for a simple word
    QString member;    // the part that decides: a compound's last part, else the word ("hegy")
    Harmony harmony;   // of `member`, or back for a word such as híd
    bool isCompound() const { return !firstPart.isEmpty(); }
};

Word wordOf(const ItemRule &rule);

// The right answer in its parts: lead + head + ending, such as "a " + "Gellérthegy" + "re",
// "" + "szobá" + "ba", "" + "term" + "et".
struct FormedAnswer {
    QString lead;
    QString head;
    QString ending;
    QString alternative; // a second right answer (negyvenkettest), or empty
    QString full() const { return lead + head + ending; }
};

// Empty when the rule does not fit its word (a lengthening rule on a word that does not
// end in a or e, -t alone after a consonant that needs a linking vowel, ...): such a rule
// is wrong, and the tests say so.
FormedAnswer formAnswer(const ItemRule &rule);

// Shorthand for formAnswer(rule).full().
QString rightAnswer(const ItemRule &rule);

} // namespace k04d::grammar
