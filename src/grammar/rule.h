#pragma once

// Why an answer is right: the rule that forms it and the facts of the word it
// needs. Plain data, written beside each exercise's content table, so that a
// test can form every answer from its rule and compare it with the table.
namespace k04d::grammar {

// The ending an item asks for.
enum class Suffix {
    Into,       // -ba/-be (hova? into something)
    Onto,       // -ra/-re (hova? onto something)
    In,         // -ban/-ben (hol? inside something)
    On,         // -on/-en/-ön, -n after a vowel (hol? on something)
    Accusative, // -t
};

// How the ending joins the word.
enum class RuleKind {
    Harmony,            // place suffix by vowel harmony: moziba, liftbe, téren
    Lengthening,        // final a/e becomes á/é before the ending: szobába, szoknyát
    AfterVowel,         // -t alone after a vowel: taxit
    AfterConsonant,     // -t alone after j, l, ly, n, ny, r, s, sz, z, zs: pulóvert
    LinkingVowel,       // o, e or ö by harmony before -t: kabátot, inget, gyümölcsöt
    LinkingVowelLearnt, // a linking vowel after j, l, ... zs all the same: tejet
    Lowering,           // -at/-et, learnt with the word: házat, tollat, földet
    StemChange,         // the stem changes, then -at/-et: hidat, nevet, éttermet
    Tens,               // tens in -van/-ven take -at/-et: negyvenet, nyolcvanat
    AdjectiveInS,       // adjectives in -s take -at/-et: pirosat, kényelmeset
};

// What the rule needs to know of the word beyond its letters. Vowels, the last
// vowel and the final consonant are read from the word itself.
struct WordFacts {
    // A compound's last part, as spelt at the end of the word ("hegy" of
    // "Gellérthegy"); it decides harmony and stem. Null: not a compound.
    const char *lastMember = nullptr;
    // StemChange: the changed stem of the last part ("hid" of "híd", "hárm").
    const char *stem = nullptr;
    // Takes back forms although it has no back vowel (híd: hídra, hidat).
    bool backWithoutBackVowel = false;
    // A foreign name that follows its vowels like any word (London).
    bool foreignName = false;
    // -t alone is right as well (a number in -s used as a noun: negyvenkettest).
    bool alsoPlainT = false;
    // The learner chose the suffix too (sentences from pictures): say what asks for it.
    bool suffixChosen = false;
    // Usually takes -ra/-re and -n where a room would take -ba/-ban (posta: postára, postán).
    bool surfacePlace = false;
};

// The rule of one item. `word` is the text the ending joins, as the item shows
// it: a prompt ("a Gellérthegy") or the word in front of a gap ("Három zsemle");
// the ending goes on its last word.
struct ItemRule {
    Suffix suffix;
    RuleKind kind;
    const char *word; // UTF-8
    WordFacts facts = {};
};

} // namespace k04d::grammar
