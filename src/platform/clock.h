#pragma once
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace k04d {

// The program's one clock: what a run's times are taken from and what "today"
// is for the items due. A learner counts days by the calendar on the wall, so
// a day is a calendar day in the local time zone. Tests set the clock and the
// zone, so that nothing they check depends on the real time.

QDateTime currentTime(); // UTC
QTimeZone localZone();
// The local calendar day of `time` (UTC or not).
QDate localDay(const QDateTime &time);
QDate today();

// From now on the clock stands at `fixed` in `zone`; an invalid `fixed` gives
// the real clock and the system's zone back.
void setClockForTests(const QDateTime &fixed, const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace k04d
