#pragma once
#include <QDate>
#include <QString>

namespace k04d {

// A calendar day as the learner reads it, in the language on screen: "3 December",
// "3. Dezember", "december 3."; with the year when it is not that of `today`.
QString shownDay(const QDate &day, const QDate &today);

} // namespace k04d
