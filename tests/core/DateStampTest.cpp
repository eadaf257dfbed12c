/*
 * Checks how instants become decimal text and come back as local or UTC ticks. The text is a
 * signed 64-bit number: its low 62 bits hold ticks and its top two bits say how to read them. Zone
 * and current time come from the clock installed in WallClock, which is shared by the process, so
 * a test installs its clock before it depends on the zone, and the fixture takes it out
 * afterwards. Broken text throws and logs one error, while empty text simply gives no value.
 */
#include "core/DateStamp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"

using engine::FixedZoneClock;
using engine::kTicksPerDay;
using engine::kTicksPerHour;
using engine::TicksFromDate;
using engine::WallClock;

namespace {

class DateStampTest : public ::testing::Test {
protected:
    void InZone(std::int64_t offset, std::int64_t utcNow = TicksFromDate(2024, 6, 1)) {
        WallClock::Install(std::make_shared<FixedZoneClock>(utcNow, offset));
    }
    void TearDown() override { WallClock::Install(nullptr); }
};

// This is -2^63 + 638396640000000000: bit 63 is set, which marks a value to be read as local time,
// and the rest is the UTC ticks of 2024-01-01.
constexpr const char* kNewYear2024 = "-8584975396854775808";

}  // namespace

TEST_F(DateStampTest, StampOfAnInstantIsTheSameInEveryZone) {
    EXPECT_EQ(DateStamp::FromUtcTicks(TicksFromDate(2024, 1, 1)), kNewYear2024);
    for (const std::int64_t offset : {0 * kTicksPerHour, 9 * kTicksPerHour, -5 * kTicksPerHour}) {
        InZone(offset, TicksFromDate(2024, 1, 1));
        EXPECT_EQ(DateStamp::Now(), kNewYear2024) << "offset hours " << offset / kTicksPerHour;
    }
}

TEST_F(DateStampTest, ReadsBackAsLocalTimeOfTheZoneInForce) {
    struct Case {
        const char* name;
        std::string stamp;
        std::int64_t offset;
        std::int64_t local;
    };
    // Two rows worked through: 0 - 5 h is below the first day, so 24 h are added and 19 h comes
    // out; -1 h + 9 h is already 8 h, so nothing is added.
    const Case cases[] = {
        {"UTC+9", kNewYear2024, 9 * kTicksPerHour, TicksFromDate(2024, 1, 1, 9)},
        {"UTC-5", kNewYear2024, -5 * kTicksPerHour, TicksFromDate(2023, 12, 31, 19)},
        {"UTC", kNewYear2024, 0, TicksFromDate(2024, 1, 1)},
        // Bit 63 clear: ticks as they are, no zone conversion; bit 62 only marks them as UTC.
        {"unspecified zone", "638396640000000000", 9 * kTicksPerHour, TicksFromDate(2024, 1, 1)},
        {"UTC-marked", std::to_string((std::int64_t{1} << 62) + 638396640000000000), 9 * kTicksPerHour,
         TicksFromDate(2024, 1, 1)},
        // Before the first day in UTC the local result is moved forward by one day.
        {"first instant, UTC-5", DateStamp::FromUtcTicks(0), -5 * kTicksPerHour, 19 * kTicksPerHour},
        // A negative UTC instant is stored wrapped into the 62 bits and unwrapped when read.
        {"one hour before the first day, UTC+9", DateStamp::FromUtcTicks(-kTicksPerHour), 9 * kTicksPerHour,
         8 * kTicksPerHour},
        {"last instant, UTC", DateStamp::FromUtcTicks(engine::kMaxTicks), 0, engine::kMaxTicks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InZone(c.offset);
        const auto local = DateStamp::ReadLocal(c.stamp);
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(*local, c.local);
    }
}

TEST_F(DateStampTest, ReadingFollowsTheOffsetAtTheStampedInstant) {
    // Summer time from 2024-03-31 01:00 UTC: a winter stamp reads with the winter offset.
    auto clock = std::make_shared<FixedZoneClock>(TicksFromDate(2024, 6, 1), 1 * kTicksPerHour);
    // The clock's own time is in June, when the offset is 2 h, so a reader that used the offset of
    // now would turn the winter stamp into 02:00 instead of 01:00.
    clock->AddOffsetChange(TicksFromDate(2024, 3, 31, 1), 2 * kTicksPerHour);
    WallClock::Install(clock);
    EXPECT_EQ(DateStamp::ReadLocal(kNewYear2024).value(), TicksFromDate(2024, 1, 1, 1));
    EXPECT_EQ(DateStamp::ReadLocal(DateStamp::FromUtcTicks(TicksFromDate(2024, 4, 1))).value(),
              TicksFromDate(2024, 4, 1, 2));
}

TEST_F(DateStampTest, EmptyTextIsNoDate) {
    engine::LogCapture log;
    EXPECT_FALSE(DateStamp::ReadLocal("").has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DateStampTest, InvalidTextFailsWithOneErrorLine) {
    // The last text needs this zone: the same stamp reads back fine in UTC, but nine more hours
    // pass the last tick.
    InZone(9 * kTicksPerHour);
    const std::string cases[] = {
        "abc",
        "12a",
        "+5",
        " 5",
        "5 ",
        "-",
        "99999999999999999999",                         // beyond 64 bits
        std::to_string((std::int64_t{1} << 62) - 1),  // unspecified zone, after year 9999
        DateStamp::FromUtcTicks(engine::kMaxTicks),  // local time past 9999-12-31 in UTC+9
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        // A fresh capture for each text keeps the counts apart, so each failure must write exactly
        // one error.
        engine::LogCapture log;
        EXPECT_THROW(DateStamp::ReadLocal(text), DateStampError);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
}

TEST_F(DateStampTest, ReadsBackAsTheInstantItHolds) {
    struct Case {
        const char* name;
        std::string stamp;
        std::int64_t offset;
        std::optional<std::int64_t> utc;
    };
    // A stamp with the local mark holds UTC ticks, so the zone doesn't change the result. Without
    // the mark the offset is taken off: 00:00 - 9 h is 15:00 on the day before.
    const Case cases[] = {
        {"local mark, UTC+9", kNewYear2024, 9 * kTicksPerHour, TicksFromDate(2024, 1, 1)},
        {"local mark, UTC-5", kNewYear2024, -5 * kTicksPerHour, TicksFromDate(2024, 1, 1)},
        // Bit 63 clear: the ticks are local time of the zone in force.
        {"unspecified zone, UTC+9", "638396640000000000", 9 * kTicksPerHour, TicksFromDate(2023, 12, 31, 15)},
        {"empty", "", 9 * kTicksPerHour, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InZone(c.offset);
        EXPECT_EQ(DateStamp::ReadUtc(c.stamp), c.utc);
    }
    engine::LogCapture log;
    EXPECT_THROW(DateStamp::ReadUtc("abc"), DateStampError);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(DateStampTest, DateTextIsMonthDayYearAndTheTimeOfDay) {
    EXPECT_EQ(engine::DateTimeText(TicksFromDate(2024, 1, 31, 13, 5, 9)), "01/31/2024 13:05:09");
    // The added ticks are one short of a full second; the text drops them instead of rounding up
    // to March 1.
    EXPECT_EQ(engine::DateTimeText(TicksFromDate(2024, 2, 29, 23, 59, 59) + 9'999'999), "02/29/2024 23:59:59");
    EXPECT_EQ(engine::DateTimeText(0), "01/01/0001 00:00:00");
    EXPECT_EQ(engine::DateTimeText(engine::kMaxTicks), "12/31/9999 23:59:59");
}
