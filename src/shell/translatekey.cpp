/*
 * Maps keys of an English layout to Hungarian letters through three fixed tables, each a span over
 * a static array; translateWith scans a table in order and rewrites the code at the first match,
 * and TranslateKey applies the common table.
 */
#include "shell/translatekey.h"

namespace k04d {

namespace {
constexpr KeyMapping kCommon[] = {
    {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ű'}, {u'[', u'ő'}, {u'-', u'ü'},
    {u'0', u'ö'},  {u']', u'ú'}, {u'=', u'ó'}, {u'"', u'Á'},  {u':', u'É'}, {u'~', u'Í'},
    {u'|', u'Ű'},  {u'{', u'Ő'}, {u'_', u'Ü'}, {u')', u'Ö'},  {u'}', u'Ú'}, {u'+', u'Ó'},
};
constexpr KeyMapping kShort[] = {
    {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ó'}, {u'[', u'ö'},
    {u'-', u'ő'},  {u'/', u'ú'}, {u']', u'ü'}, {u'=', u'ű'},
};
constexpr KeyMapping kNounQuestion[] = {
    {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ó'}, {u'[', u'ö'},
    {u'-', u'ő'},  {u'/', u'ú'}, {u']', u'ü'}, {u'=', u'ű'},  {u':', u'É'},
};
} // namespace

const KeyTable kTranslateKeyTable{kCommon};
const KeyTable kShortKeyTable{kShort};
const KeyTable kNounQuestionKeyTable{kNounQuestion};

void translateWith(KeyTable table, char16_t &code)
{
    // A linear scan is enough: the largest table holds eighteen pairs.
    for (const KeyMapping &mapping : table) {
        if (mapping.key == code) {
            code = mapping.letter;
            return;
        }
    }
}

void TranslateKey(char16_t &code)
{
    translateWith(kTranslateKeyTable, code);
}

} // namespace k04d
