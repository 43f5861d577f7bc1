#pragma once
#include <span>

namespace k04d {

// A key of an English keyboard and the Hungarian letter it gives.
struct KeyMapping {
    char16_t key;
    char16_t letter;
};
using KeyTable = std::span<const KeyMapping>;

// The common table: nine keys give the accented small letters, the same keys
// with Shift give the capitals.
extern const KeyTable kTranslateKeyTable;
// The shorter table of the answer box of the noun drill and of one word box of
// the second gap text: no capitals, / gives ú.
extern const KeyTable kShortKeyTable;
// The noun drill's question box: the short table, and : gives É.
extern const KeyTable kNounQuestionKeyTable;

// Replaces `code` by the letter of the first matching key; other codes pass.
void translateWith(KeyTable table, char16_t &code);

// The common translation used by most boxes.
void TranslateKey(char16_t &code);

} // namespace k04d
