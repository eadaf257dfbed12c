/*
 * Checks the engine's small value helpers: saturating arithmetic, random ranges, clock and date
 * ticks, control-character escaping and number formatting. Most tests walk a table of inputs with
 * exact expected results, chosen at the edges where plain C++ conversion or arithmetic would
 * overflow, truncate or lose a digit. The tests don't build on each other, but the random seed and
 * the decimal separator are shared static state. So the random tests seed first, and the format
 * test puts the point back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <set>

#include "engine/clock/WallClock.h"
#include "engine/format/NumberFormat.h"
#include "engine/log/EscapeControlCharacters.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/random/Random.h"

using namespace engine;

// The largest 64-bit integer has no exact float: 9.22337204e18f is 2^63, one above it, where a
// plain cast is undefined. NaN has no nearest end and gives 0.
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
    // The low 32 bits of 2^40 are all zero, so a plain narrowing would give 0; the expected
    // maximum tells saturation from truncation.
    EXPECT_EQ(SaturateInt<std::int32_t>(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
}

TEST(Random, IntegerRangesInEitherOrder) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        // The first bound is included and the second left out, even when counting down: 0 to -180
        // gives -179 to 0, which is 180 values. With 4000 draws from a fixed seed, each value is
        // expected at least once.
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
    // An empty integer range returns its bound and logs one error. The float range 4 to 4 further
    // down is not empty, as both its ends count.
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
    // From 00:30 UTC, +9 h gives 09:30, -5 h gives 19:30 the day before, and +5:45 gives 06:15.
    // Only the last moves the minute, to 15.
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
    // The change is given in UTC ticks and takes effect on its own tick: one tick earlier still
    // has the old offset.
    EXPECT_EQ(dst.UtcOffsetAt(change - 1), kTicksPerHour);
    EXPECT_EQ(dst.UtcOffsetAt(change), 2 * kTicksPerHour);
    // 02:00 UTC is 04:00 local, past the skipped hour from 02:00 to 03:00, and must convert back
    // to the same instant.
    EXPECT_EQ(dst.ToUtc(dst.ToLocal(change + kTicksPerHour)), change + kTicksPerHour);
    EXPECT_EQ(TicksFromDate(1, 1, 1), 0);
    EXPECT_EQ(TicksFromDate(1970, 1, 1), kUnixEpochTicks);
}

// The device clock as POSIX gives it (seconds, nanoseconds) reads right over the whole date-stamp range.
TEST(WallClock, SystemTimeReadsRightFromYearOneToYear9999) {
    struct Case {
        std::int64_t ticks;  // the instant as ticks
        std::int64_t nanoseconds;
        const char* text;
    };
    const Case cases[] = {
        {TicksFromDate(1, 1, 1), 0, "01/01/0001 00:00:00"},
        {TicksFromDate(1754, 8, 30, 22, 43, 41), 0, "08/30/1754 22:43:41"},
        {TicksFromDate(1969, 12, 31, 23, 59, 59), 500'000'000, "12/31/1969 23:59:59"},
        {TicksFromDate(2024, 2, 29, 12, 0, 0), 100, "02/29/2024 12:00:00"},
        {TicksFromDate(9999, 12, 31, 23, 59, 59), 999'999'999, "12/31/9999 23:59:59"},
    };
    for (const Case& c : cases) {
        // Negative for dates before 1970. Each case's ticks fall on a whole second, so the
        // division leaves no remainder to round.
        const std::int64_t seconds = (c.ticks - kUnixEpochTicks) / kTicksPerSecond;
        const std::int64_t read = TicksFromUnixTime(seconds, c.nanoseconds);
        // A tick is 100 ns, and the nanoseconds count forward even from a negative second: second
        // -1 with 500,000,000 ns is 5,000,000 ticks later, still 23:59:59 in 1969.
        EXPECT_EQ(read, c.ticks + c.nanoseconds / 100) << c.text;
        EXPECT_EQ(DateTimeText(read), c.text);
    }
    EXPECT_EQ(TicksFromUnixTime((kMaxTicks - kUnixEpochTicks) / kTicksPerSecond, 999'999'999), kMaxTicks);
    // Outside the range the reading stays at its ends.
    EXPECT_EQ(TicksFromUnixTime(std::numeric_limits<std::int64_t>::min(), 0), 0);
    // Turning this many seconds into ticks would overflow 64 bits, so the limit has to apply
    // without relying on the product.
    EXPECT_EQ(TicksFromUnixTime(std::numeric_limits<std::int64_t>::max(), 0), kMaxTicks);

    const std::int64_t now = SystemClock().UtcNowTicks();
    const std::int64_t posixNow = TicksFromUnixTime(static_cast<std::int64_t>(std::time(nullptr)), 0);
    // The two clocks are read one after the other and std::time drops the fraction of a second, so
    // they can't match exactly.
    EXPECT_LT(std::llabs(now - posixNow), 5 * kTicksPerSecond);
}

TEST(EscapeControlCharacters, WritesControlsAsEscapesAndKeepsTheRest) {
    struct Case {
        std::string text;
        const char* escaped;
    };
    // The length 7 keeps the embedded null, where a plain C string would end. Backslashes are
    // doubled so that a written \n differs from an escaped line break, and UTF-8 bytes pass
    // unchanged.
    const Case cases[] = {
        {"index,level\r\n1,0\n", "index,level\\r\\n1,0\\n"},
        {"a\tb", "a\\tb"},
        {"\x1b[2J\x07", "\\x1B[2J\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7F"},
        {"C:\\path \\n", "C:\\\\path \\\\n"},
        {"\"quoted\", caf\xc3\xa9 \xe2\x82\xac", "\"quoted\", caf\xc3\xa9 \xe2\x82\xac"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(EscapeControlCharacters(c.text), c.escaped) << c.escaped;
}

TEST(NumberFormat, GeneralAndFixedFollowTheCulture) {
    EXPECT_EQ(FormatGeneral(120.00001f), "120");
    EXPECT_EQ(FormatGeneral(1.5f), "1.5");
    // This float lies just below 0.55; rounded to seven significant digits it becomes 0.5500000,
    // and the trailing zeros are dropped.
    EXPECT_EQ(FormatGeneral(0.549999952f), "0.55");
    // 2.25 is exact in binary, so this is a true tie, and it goes to 2.2, not 2.3.
    EXPECT_EQ(FormatFixed(2.25, 1), "2.2");
    EXPECT_EQ(FormatInteger(-42), "-42");
    NumberCulture::SetDecimalSeparator(',');
    EXPECT_EQ(FormatGeneral(1.5f), "1,5");
    EXPECT_EQ(FormatFixed(3.14159, 2), "3,14");
    NumberCulture::SetDecimalSeparator('.');
}
