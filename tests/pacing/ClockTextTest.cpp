// Seconds of game time as the pacing timelines print them, including what no run should produce.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "pacing/ClockText.h"

namespace {

struct ClockCase {
    const char* name;
    double seconds;
    const char* text;
};

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, PrintsWholeSecondsAsMinutesOrHours) {
    EXPECT_EQ(ClockText(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Times, ClockTextTest,
    ::testing::Values(ClockCase{"Zero", 0.0, "0m00s"}, ClockCase{"UnderAMinute", 59.9, "0m59s"},
                      ClockCase{"Minutes", 725.0, "12m05s"}, ClockCase{"UnderAnHour", 3599.0, "59m59s"},
                      ClockCase{"AnHour", 3600.0, "1h00m00s"}, ClockCase{"Hours", 3725.5, "1h02m05s"},
                      ClockCase{"HundredHours", 100.0 * 3600.0, "100h00m00s"},
                      // Before the start: the same text with a minus; less than a second before is none.
                      ClockCase{"NegativeSeconds", -5.9, "-0m05s"}, ClockCase{"NegativeHours", -3725.0, "-1h02m05s"},
                      ClockCase{"NegativeFraction", -0.4, "0m00s"},
                      // No time at all, or more seconds than a count holds.
                      ClockCase{"NaN", std::nan(""), "--m--s"}, ClockCase{"Infinity", kInf, "--m--s"},
                      ClockCase{"MinusInfinity", -kInf, "--m--s"}, ClockCase{"Huge", 1e300, "--m--s"},
                      ClockCase{"MinusHuge", -1e300, "--m--s"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
