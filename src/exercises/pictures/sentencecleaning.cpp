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
        if (!(isSpace && afterSpace))
            result.append(c);
        afterSpace = isSpace;
    }
    return result;
}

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
