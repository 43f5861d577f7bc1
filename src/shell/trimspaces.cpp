/*
 * Moves two indexes inward past ' ' characters only; text of nothing but spaces gives an empty
 * string.
 */
#include "shell/trimspaces.h"

namespace k04d {

QString trimSpaces(const QString &text)
{
    const QChar space = QLatin1Char(' ');
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == space)
        ++begin;
    while (end > begin && text.at(end - 1) == space)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace k04d
