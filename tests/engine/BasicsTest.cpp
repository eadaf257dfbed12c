#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/clock/WallClock.h"
#include "engine/format/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/random/Random.h"

using namespace engine;

TEST(Saturate, FloatToIntegerTruncatesAndSaturates) {
    constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
    constexpr auto i64min = std::numeric_limits<std::int64_t>::min();
    struct Case { float in; std::int64_t out; };
    for (const Case& c : {Case{67.9f, 67}, Case{-2.7f, -2}, Case{0.0f, 0}, Case{9.3e18f, i64max},
                          Case{9.22337204e18f, i64max}, Case{-9.3e18f, i64min},
                          Case{INFINITY, i64max}, Case{-INFINITY, i64min}, Case{NAN, 0}})
        EXPECT_EQ(SaturateCast<std::int64_t>(c.in), c.out) << c.in;
    EXPECT_EQ(SaturateCast<std::int32_t>(3e9f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(SaturateCast<std::int32_t>(-3e9f), std::numeric_limits<std::int32_t>::min());
}

TEST(Saturate, IntegerSumsAndProductsSaturate) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(SaturatingAdd<std::int64_t>(max, 1), max);
    EXPECT_EQ(SaturatingAdd<std::int64_t>(min, -1), min);
    EXPECT_EQ(SaturatingAdd<std::int64_t>(5, -7), -2);
    EXPECT_EQ(SaturatingMul<std::int64_t>(max / 2, 5), max);
    EXPECT_EQ(SaturatingMul<std::int64_t>(max / 2, -5), min);
    EXPECT_EQ(SaturateInt<std::int32_t>(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
}

TEST(Random, IntegerRangesInEitherOrder) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        const int v = Random::Range(0, -180);
        ASSERT_GE(v, -179);
        ASSERT_LE(v, 0);
        seen.insert(v);
        const int w = Random::Range(3, 6);
        ASSERT_GE(w, 3);
        ASSERT_LT(w, 6);
    }
    EXPECT_EQ(seen.size(), 180u);
    LogCapture logs;
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random::Seed(2);
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Range(-1.0f, 2.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 2.0f);
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(WallClock, ZonesAndOffsetChanges) {
    const std::int64_t utc = TicksFromDate(2026, 3, 29, 0, 30);
    struct Case { std::int64_t offset; int minute; };
    for (const Case& c : {Case{9 * kTicksPerHour, 30}, Case{-5 * kTicksPerHour, 30},
                          Case{5 * kTicksPerHour + 45 * kTicksPerMinute, 15}}) {
        FixedZoneClock clock(utc, c.offset);
        EXPECT_EQ(clock.LocalNowTicks(), utc + c.offset);
        EXPECT_EQ(clock.MinuteOfHour(), c.minute);
        EXPECT_EQ(clock.ToUtc(clock.LocalNowTicks()), utc);
    }
    // Summer time from 01:00 UTC: +1 h before, +2 h after.
    FixedZoneClock dst(utc, kTicksPerHour);
    const std::int64_t change = TicksFromDate(2026, 3, 29, 1, 0);
    dst.AddOffsetChange(change, 2 * kTicksPerHour);
    EXPECT_EQ(dst.UtcOffsetAt(change - 1), kTicksPerHour);
    EXPECT_EQ(dst.UtcOffsetAt(change), 2 * kTicksPerHour);
    EXPECT_EQ(dst.ToUtc(dst.ToLocal(change + kTicksPerHour)), change + kTicksPerHour);
    EXPECT_EQ(TicksFromDate(1, 1, 1), 0);
    EXPECT_EQ(TicksFromDate(1970, 1, 1), kUnixEpochTicks);
}

TEST(NumberFormat, GeneralAndFixedFollowTheCulture) {
    EXPECT_EQ(FormatGeneral(120.00001f), "120");
    EXPECT_EQ(FormatGeneral(1.5f), "1.5");
    EXPECT_EQ(FormatGeneral(0.549999952f), "0.55");
    EXPECT_EQ(FormatFixed(2.25, 1), "2.2");
    EXPECT_EQ(FormatInteger(-42), "-42");
    NumberCulture::SetDecimalSeparator(',');
    EXPECT_EQ(FormatGeneral(1.5f), "1,5");
    EXPECT_EQ(FormatFixed(3.14159, 2), "3,14");
    NumberCulture::SetDecimalSeparator('.');
}
