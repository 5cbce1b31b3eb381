#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::Clock;

TEST(ClockTest, CivilDatesInTicks) {
    struct Case {
        int y, mo, d, h, mi, s;
        int64_t ticks;
    };
    // Tick values computed independently (days between the dates times 864,000,000,000).
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1600, 3, 1, 0, 0, 0, 504646848000000000},
        {1970, 1, 1, 0, 0, 0, Clock::kUnixEpochTicks},
        {2000, 2, 29, 12, 34, 56, 630874244960000000},
        {2020, 1, 1, 0, 0, 0, 637134336000000000},
        {9999, 12, 31, 23, 59, 59, 3155378975990000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Clock::TicksOfCivil(c.y, c.mo, c.d, c.h, c.mi, c.s), c.ticks) << c.y << "-" << c.mo << "-" << c.d;
}

TEST(ClockTest, LocalClockFromAnInstantAndOffset) {
    constexpr int64_t kSecond = 1000000000;
    const int64_t at2020 = Clock::kUnixSecondsAt2020 * kSecond;
    // 2019-12-31 23:00 UTC is 2020-01-01 00:00 on a clock one hour ahead.
    EXPECT_EQ(Clock::TicksFrom(at2020 - 3600 * kSecond, 3600), Clock::TicksOfCivil(2020, 1, 1));
    EXPECT_EQ(Clock::SecondsSince2020From(at2020 - 3600 * kSecond, 3600), 0);
    // 100-ns resolution, and the fraction of a second is dropped (downwards, also before 2020).
    EXPECT_EQ(Clock::TicksFrom(at2020 + 250, 0), Clock::TicksOfCivil(2020, 1, 1) + 2);
    EXPECT_EQ(Clock::SecondsSince2020From(at2020 + kSecond - 1, 0), 0);
    EXPECT_EQ(Clock::SecondsSince2020From(at2020 - 1, 0), -1);
    EXPECT_EQ(Clock::SecondsSince2020From(at2020 + 86400 * kSecond, -5 * 3600), 86400 - 5 * 3600);
}

TEST(ClockTest, NowAgreesInBothForms) {
    const int64_t ticks = Clock::LocalTicks();
    const int64_t seconds = Clock::LocalSecondsSince2020();
    EXPECT_EQ(std::to_string(ticks).size(), 18u); // the shape of photo file names
    EXPECT_NEAR(double((ticks - Clock::TicksOfCivil(2020, 1, 1)) / Clock::kTicksPerSecond), double(seconds), 2.0);
    EXPECT_GT(seconds, 0);
}

} // namespace
