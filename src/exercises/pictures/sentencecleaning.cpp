/*
 * Shrinks each run of spaces to one in a single pass, keeping the first space of each run.
 */
#include "exercises/pictures/sentencecleaning.h"

namespace k04d {

QString collapseSpaces(const QString &text)
{
    const QChar space = QLatin1Char(' ');
    QString result;
    result.reserve(text.size());
    bool afterSpace = false;
    for (const QChar c : text) {
        const bool isSpace = c == space;
        // A space is skipped only right after a space, so "a   b" becomes "a b".
        if (!(isSpace && afterSpace))
            result.append(c);
        afterSpace = isSpace;
    }
    return result;
}

} // namespace k04d
