/*
 * Turns Unix time into local-time counts by adding the zone's UTC offset and moving the starting
 * point. The Local functions read the clock once and use that instant for both the offset and the
 * count, then leave the arithmetic to the From functions, which read neither clock nor zone.
 */
#include "engine/platform/clock.h"

#include <chrono>
#include <ctime>

namespace eng {
namespace {

/// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years run from March here, which puts the leap day last: January and February become months
    // 10 and 11 of the year before. 2020-02-29 gives year 2019, doy 365 and the result 18321.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Rounds down where C++ division rounds toward zero: -150 by 100 gives -2, not -1, so instants
// before 1970 land in the right unit.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t NowUnixNanoseconds() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace

int64_t Clock::UtcOffsetAt(int64_t unixSeconds) {
    const std::time_t t = std::time_t(unixSeconds);
    std::tm local{};
    // If the conversion fails, local time is taken as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

int64_t Clock::TicksFrom(int64_t unixNanoseconds, int64_t utcOffsetSeconds) {
    return kUnixEpochTicks + FloorDiv(unixNanoseconds, 100) + utcOffsetSeconds * kTicksPerSecond;
}

int64_t Clock::SecondsSince2020From(int64_t unixNanoseconds, int64_t utcOffsetSeconds) {
    return FloorDiv(unixNanoseconds, 1000000000) + utcOffsetSeconds - kUnixSecondsAt2020;
}

int64_t Clock::TicksOfCivil(int year, int month, int day, int hour, int minute, int second) {
    const int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return kUnixEpochTicks + seconds * kTicksPerSecond;
}

int64_t Clock::LocalTicks() {
    const int64_t now = NowUnixNanoseconds();
    return TicksFrom(now, UtcOffsetAt(FloorDiv(now, 1000000000)));
}

int64_t Clock::LocalSecondsSince2020() {
    const int64_t now = NowUnixNanoseconds();
    return SecondsSince2020From(now, UtcOffsetAt(FloorDiv(now, 1000000000)));
}

} // namespace eng
