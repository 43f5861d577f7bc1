#pragma once
#include "shell/trimspaces.h"

#include <QString>

namespace k04d {

// Every run of spaces shrunk to one space: the result of replacing two spaces
// by one until none are left, in one pass, so a huge paste costs no more than
// reading it. Only the space character counts; tabs and line breaks stay.
QString collapseSpaces(const QString &text);

} // namespace k04d
