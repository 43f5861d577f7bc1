#pragma once
#include <QString>

namespace k04d {

// Every run of spaces shrunk to one space: the result of replacing two spaces
// by one until none are left, in one pass, so a huge paste costs no more than
// reading it. Only the space character counts; tabs and line breaks stay.
QString collapseSpaces(const QString &text);

// The text without leading and trailing spaces (other blanks stay, as Trim does).
QString trimSpaces(const QString &text);

} // namespace k04d
