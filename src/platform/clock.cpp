/*
 * Keeps one process-wide clock that reads the real time unless a test has fixed it, and derives
 * local calendar days and today from it.
 */
#include "platform/clock.h"

namespace k04d {

namespace {

struct Clock {
    QDateTime fixed;
    QTimeZone zone;
    bool zoneSet = false;
};

Clock &clock()
{
    static Clock instance;
    return instance;
}

} // namespace

QDateTime currentTime()
{
    const QDateTime &fixed = clock().fixed;
    return fixed.isValid() ? fixed.toUTC() : QDateTime::currentDateTimeUtc();
}

QTimeZone localZone()
{
    return clock().zoneSet ? clock().zone : QTimeZone::systemTimeZone();
}

QDate localDay(const QDateTime &time)
{
    return time.toTimeZone(localZone()).date();
}

QDate today()
{
    return localDay(currentTime());
}

void setClockForTests(const QDateTime &fixed, const QTimeZone &zone)
{
    clock().fixed = fixed;
    clock().zone = zone;
    // A test zone is honoured only together with a fixed time; an invalid time restores both the
    // real time and the system zone.
    clock().zoneSet = fixed.isValid();
}

} // namespace k04d
