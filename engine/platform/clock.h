#pragma once
// Clock: the local wall clock in the two forms the game's files use. Ticks are 100-nanosecond units since
// 0001-01-01 00:00 of the proleptic Gregorian calendar, counted on the local clock (an 18-digit number
// today; photo and garment file names carry it). Seconds since 2020 are whole seconds from 2020-01-01
// 00:00 local time, the fraction dropped (the item-use log stores them).
//
//     std::string name = std::to_string(eng::Clock::LocalTicks()) + "_" + std::to_string(n) + ".png";
//     int64_t lastUse = eng::Clock::LocalSecondsSince2020();
//
// Both read the system clock and the local time zone (with its daylight-saving offset at that moment);
// the From* functions do the same arithmetic for any given instant, for tests and replays.
#include <cstdint>

namespace eng {

class Clock {
public:
    /// Ticks of 1970-01-01 00:00 (the Unix epoch) counted from 0001-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621355968000000000;
    static constexpr int64_t kTicksPerSecond = 10000000;
    /// Seconds from 1970-01-01 00:00 to 2020-01-01 00:00 on one clock.
    static constexpr int64_t kUnixSecondsAt2020 = 1577836800;

    static int64_t LocalTicks();
    static int64_t LocalSecondsSince2020();

    /// Ticks of the instant `unixNanoseconds` (since the Unix epoch, UTC) on a clock `utcOffsetSeconds` ahead
    /// of UTC.
    static int64_t TicksFrom(int64_t unixNanoseconds, int64_t utcOffsetSeconds);
    /// Whole seconds since 2020-01-01 00:00 on that clock (rounded down).
    static int64_t SecondsSince2020From(int64_t unixNanoseconds, int64_t utcOffsetSeconds);
    /// Ticks of a calendar date and time (month 1..12, day 1..31).
    static int64_t TicksOfCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// The local clock's offset from UTC at `unixSeconds`, in seconds.
    static int64_t UtcOffsetAt(int64_t unixSeconds);
};

} // namespace eng
