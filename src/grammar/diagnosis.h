#pragma once
#include "grammar/rule.h"

#include <QString>

namespace k04d::grammar {

// The first fault in a typed answer that the item's rule explains.
enum class DiagnosisKind {
    Right,               // nothing to explain (for a sentence: its place word is right)
    AccentOnly,          // szobat for szobát, hidát for hidat
    OtherPlaceSuffix,    // liftben for liftbe, postába for postára: the question first
    WrongHarmony,        // szobábe, kabátet
    LinkingVowelMissing, // kabátt, házt
    LinkingVowelAdded,   // pulóverot, taxiot
    WrongLinkingVowel,   // házot, gyümölcsot, zöldöt
    StemChangeMissed,    // hídat, névet, teremet
    WordMisspelled,      // szaloda-ba: the word itself
    ArticleMissing,      // Gellérthegyre for a Gellérthegyre: the word is right
    RuleOnly,            // anything else: the rule of the item
};

struct Diagnosis {
    DiagnosisKind kind;
    QString text; // in the learner's language; empty when the kind is Right
};

// `typed` is the whole word the learner made: the question box and the answer
// box joined, or the word in front of a gap with the gap's text. The text names
// the rule and the part of the word it concerns, never the whole answer.
Diagnosis diagnose(const ItemRule &rule, const QString &typed);

// The same for the place word of a typed sentence (sentences from pictures):
// the typed word nearest to the right form is diagnosed. Right when that word
// is right, whatever else the sentence gets wrong.
Diagnosis diagnoseInSentence(const ItemRule &rule, const QString &typedSentence);

} // namespace k04d::grammar
