#include "shell/keynames.h"

#include <QCoreApplication>

namespace k04d {

namespace {

// Every key of the program's key tables that is not a letter or digit by
// itself: a screen reader may skip the sign, and a learner may not know it.
struct KeyName {
    char16_t key;
    const char *name;
};
constexpr KeyName kKeyNames[] = {
    {u'\'', QT_TRANSLATE_NOOP("KeyNames", "apostrophe")},
    {u';', QT_TRANSLATE_NOOP("KeyNames", "semicolon")},
    {u'`', QT_TRANSLATE_NOOP("KeyNames", "grave accent")},
    {u'\\', QT_TRANSLATE_NOOP("KeyNames", "backslash")},
    {u'[', QT_TRANSLATE_NOOP("KeyNames", "left bracket")},
    {u'-', QT_TRANSLATE_NOOP("KeyNames", "hyphen")},
    {u'0', QT_TRANSLATE_NOOP("KeyNames", "digit zero")},
    {u']', QT_TRANSLATE_NOOP("KeyNames", "right bracket")},
    {u'=', QT_TRANSLATE_NOOP("KeyNames", "equals sign")},
    {u'"', QT_TRANSLATE_NOOP("KeyNames", "double quote")},
    {u':', QT_TRANSLATE_NOOP("KeyNames", "colon")},
    {u'~', QT_TRANSLATE_NOOP("KeyNames", "tilde")},
    {u'|', QT_TRANSLATE_NOOP("KeyNames", "vertical bar")},
    {u'{', QT_TRANSLATE_NOOP("KeyNames", "left brace")},
    {u'_', QT_TRANSLATE_NOOP("KeyNames", "underscore")},
    {u')', QT_TRANSLATE_NOOP("KeyNames", "right parenthesis")},
    {u'}', QT_TRANSLATE_NOOP("KeyNames", "right brace")},
    {u'+', QT_TRANSLATE_NOOP("KeyNames", "plus sign")},
    {u'/', QT_TRANSLATE_NOOP("KeyNames", "slash")},
};

} // namespace

QString keyName(char16_t key)
{
    for (const KeyName &entry : kKeyNames)
        if (entry.key == key)
            return QCoreApplication::translate("KeyNames", entry.name);
    return QString();
}

} // namespace k04d
