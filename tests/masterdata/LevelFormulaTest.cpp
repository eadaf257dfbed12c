/*
 * Checks the price and effect formulas of the world parameter tables, and the row lookups under
 * them, against numbers worked out by hand. ExampleTables builds a few small rows; a calculating
 * method finds its row by index, applies the level and returns a pair of effect and price. A price
 * is base x 10^unit x rate^(level - 1), cut to a whole number and held at the 64-bit maximum. A
 * row lookup without a match logs and returns an empty optional, while a calculation without its
 * row throws. The base upgrade table is checked for its lookups and its last-level mark.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "masterdata/MasterDataError.h"
#include "masterdata/SO_BaseUpgrade.h"
#include "masterdata/SO_WorldParameter.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Rates such as 0.75, 1.25 and 0.125 are exact in binary, so their results can be worked out on
// paper. The steps 0.05 and 0.01 are not exact, and their rows bring out the rounding of single
// precision.
SO_WorldParameter ExampleTables() {
    SO_WorldParameter w;
    Parameter_Ball ball;
    ball.index = 1;
    ball.time_base = 3;
    ball.rate_time = 0.75f;
    ball.value_base = 2.5f;
    ball.value_unit = 1;
    ball.rate_value = 1.25f;
    ball.cost_base = 1.5f;
    ball.cost_unit = 2;
    ball.rate_cost = 1.5f;
    ball.cost_base_SP = 2;
    ball.cost_unit_SP = 3;
    ball.rate_cost_SP = 2;
    w.parameter_balls.push_back(ball);

    w.parameter_gates.push_back({.index = 1, .rate_base = 1, .cost_base = 5, .cost_unit = 1, .rate_gateRate = 0.05f,
                                 .rate_cost = 1.25f});
    w.parameter_gates.push_back({.index = 2, .rate_base = 1, .cost_base = 1, .cost_unit = 0, .rate_gateRate = 0.01f,
                                 .rate_cost = 1});
    w.parameter_Spikes.push_back({.index = 1, .levelMax = 9, .sizeRate_ini = 1, .sizeRate_delta = 0.125f,
                                  .cost_base = 3, .cost_unit = 3, .rate_cost = 2});
    w.parameter_Spikes.push_back({.index = 2, .levelMax = 20, .sizeRate_ini = 1, .sizeRate_delta = 0.05f,
                                  .cost_base = 1, .cost_unit = 0, .rate_cost = 1});
    w.parameter_stages.push_back({.index = 1, .cost_base = 2.5f, .cost_unit = 2, .rate_cost = 1.5f});
    w.parameter_GateCounts.push_back({.index = 1, .count_ini = 1, .levelMax = 5, .cost_base = 1, .cost_unit = 4,
                                      .rate_cost = 3});
    return w;
}

}  // namespace

TEST(LevelFormula, BallRowWorkedExample) {
    const SO_WorldParameter w = ExampleTables();
    struct Case {
        int level;
        float interval;
        std::int64_t value, valueCost;
        int chance;
        std::int64_t chanceCost;
    };
    // Level 3 is two steps above level 1: interval 3 x 0.75^2 = 1.6875, value 25 x 1.25^2 = 39.06
    // cut to 39, price 150 x 1.5^2 = 337.5 cut to 337, chance price 2000 x 2^2 = 8000. Level 0 is
    // priced like level 1, but the chance is plainly level - 1 and becomes -1.
    const Case cases[] = {
        {0, 3.0f, 25, 150, -1, 2000},
        {1, 3.0f, 25, 150, 0, 2000},
        {3, 1.6875f, 39, 337, 2, 8000},
        {10, 0.22525406f, 186, 5766, 9, 1024000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const auto [interval, timeCost] = w.Get_ParameterBall_CalcTime(1, c.level);
        // Compared exactly and not within a tolerance, so a change in the order or precision of
        // the arithmetic fails here.
        EXPECT_EQ(interval, c.interval);
        // Interval and value share one price, hence the comparison with valueCost.
        EXPECT_EQ(timeCost, c.valueCost);
        const auto [value, valueCost] = w.Get_ParameterBall_CalcValue(1, c.level);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(valueCost, c.valueCost);
        const auto [chance, chanceCost] = w.Get_ParameterBall_CalcRate(1, c.level);
        EXPECT_EQ(chance, c.chance);
        EXPECT_EQ(chanceCost, c.chanceCost);
    }
}

TEST(LevelFormula, IslandRowsWorkedExamplesAndSinglePrecisionVectors) {
    const SO_WorldParameter w = ExampleTables();
    struct Case {
        const char* what;
        std::pair<float, std::int64_t> got;
        float value;
        std::int64_t cost;
    };
    // The spike lookup returns a float and the others an int; the conversion lets one table hold
    // them all. Whole numbers this small are exact in a float.
    auto asFloat = [](std::pair<int, std::int64_t> p) { return std::pair<float, std::int64_t>(float(p.first), p.second); };
    // The gate value is the rate in hundredths, cut and not rounded: 1 + 0.05 in single precision,
    // times 100, lies just below 105 and gives 104. The product has to be rounded before the
    // addition, or gate 2 at level 20 changes from 119 to 118. The spike size is 1 - 0.125 x
    // (level - 1): 0.75 at level 3, 0 at level 9, and -0.375 at level 12, since nothing holds it
    // at its levelMax of 9.
    const Case cases[] = {
        {"gate 1", asFloat(w.Get_ParameterGate_Calc(1, 1)), 100, 50},
        {"gate 2, 104 not 105", asFloat(w.Get_ParameterGate_Calc(1, 2)), 104, 62},
        {"gate 3", asFloat(w.Get_ParameterGate_Calc(1, 3)), 110, 78},
        {"gate 0.01 step at 20 (a fused multiply-add gives 118)", asFloat(w.Get_ParameterGate_Calc(2, 20)), 119, 1},
        {"spike 1", w.Get_ParameterSpike_Calc(1, 1), 1.0f, 3000},
        {"spike 3", w.Get_ParameterSpike_Calc(1, 3), 0.75f, 12000},
        {"spike 9", w.Get_ParameterSpike_Calc(1, 9), 0.0f, 768000},
        {"spike 0.05 step at 10", w.Get_ParameterSpike_Calc(2, 10), 0.549999952f, 1},
        {"stage 1", asFloat(w.Get_ParameterStage_Calc(1, 1)), 1, 250},
        {"stage 2", asFloat(w.Get_ParameterStage_Calc(1, 2)), 2, 375},
        {"gate count 1", asFloat(w.Get_ParameterGateCount_Calc(1, 1)), 1, 10000},
        {"gate count 2", asFloat(w.Get_ParameterGateCount_Calc(1, 2)), 2, 30000},
        {"stage hands back level 0", asFloat(w.Get_ParameterStage_Calc(1, 0)), 0, 250},
        {"spike without clamp", w.Get_ParameterSpike_Calc(1, 12), -0.375f, 6144000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.first, c.value);
        EXPECT_EQ(c.got.second, c.cost);
    }
}

TEST(LevelFormula, LevelsAboveTheMaximumKeepGrowingAndHugePricesSaturate) {
    SO_WorldParameter w = ExampleTables();
    // This row has levelMax 5, yet level 9 is priced at 10000 x 3^8 against 10000 x 3^4 at level
    // 5. The formula does not stop at the maximum, so a caller that needs the limit has to apply
    // it.
    EXPECT_GT(w.Get_ParameterGateCount_Calc(1, 9).second, w.Get_ParameterGateCount_Calc(1, 5).second);
    EXPECT_GT(w.Get_ParameterBall_CalcValue(1, 200).first, w.Get_ParameterBall_CalcValue(1, 100).first);

    // 2.025 x 10^19 lies beyond the 64-bit range.
    w.parameter_stages.push_back({.index = 7, .cost_base = 2.025f, .cost_unit = 19, .rate_cost = 1});
    EXPECT_EQ(w.Get_ParameterStage_Calc(7, 1).second, std::numeric_limits<std::int64_t>::max());
    // Infinity saturates too, and the level offset of the extreme levels cannot overflow.
    EXPECT_EQ(w.Get_ParameterBall_CalcValue(1, std::numeric_limits<int>::max()).first,
              std::numeric_limits<std::int64_t>::max());
    // Taking 1 from the lowest int would overflow in int arithmetic. The interval stays at its
    // level 1 value of 3, and the chance stops at the lowest int.
    EXPECT_EQ(w.Get_ParameterBall_CalcTime(1, std::numeric_limits<int>::min()).first, 3.0f);
    EXPECT_EQ(w.Get_ParameterBall_CalcRate(1, std::numeric_limits<int>::min()).first,
              std::numeric_limits<int>::min());
}

TEST(LevelFormula, RowLookupsTakeTheFirstMatchAndLogWhenNoneMatches) {
    SO_WorldParameter w = ExampleTables();
    // A second row with index 1 is never reached, because the search stops at the first.
    w.parameter_gates.push_back({.index = 1, .rate_base = 9});
    EXPECT_EQ(w.Get_ParameterGate(1)->rate_base, 1.0f);

    Parameter_IslandOpen open;
    // The type is left at its initial value, which the two lookups below show to be Generator. The
    // index alone is not enough for a match.
    open.index = 2;
    open.islandName = "G2";
    w.parameter_IslandOpens.push_back(open);
    LogCapture logs;
    EXPECT_FALSE(w.Get_ParameterIslandOpen(EnhanceMenuType::Island, 2).has_value());
    EXPECT_EQ(w.Get_ParameterIslandOpen(EnhanceMenuType::Generator, 2)->islandName, "G2");
    // Only the failed Island lookup logs; the Generator lookup finds its row silently.
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].text, "ParameterIsland is none.. / index2");
    EXPECT_EQ(logs.Lines()[0].level, LogLevel::Info);

    logs.Clear();
    EXPECT_FALSE(w.Get_ParameterGate_Count(4).has_value());
    EXPECT_FALSE(w.Get_ParameterSpike(5).has_value());
    EXPECT_FALSE(w.Get_ParameterStage(6).has_value());
    ASSERT_EQ(logs.Lines().size(), 3u);
    EXPECT_EQ(logs.Lines()[0].text, "ParameterGateCount is none.. / index4");
    EXPECT_EQ(logs.Lines()[1].text, "ParameterSpike is none.. / index5");
    EXPECT_EQ(logs.Lines()[2].text, "ParameterStage is none.. / index6");
}

TEST(LevelFormula, PerLevelLookupWithoutItsRowLogsAndFails) {
    const SO_WorldParameter w = ExampleTables();
    LogCapture logs;
    // The row lookup logs first, in its usual words, and then the calculation throws, as it has no
    // optional to return.
    EXPECT_THROW(w.Get_ParameterBall_CalcTime(3, 1), MasterDataError);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].text, "ParameterBall is none.. / index3");
    EXPECT_THROW(w.Get_ParameterBall_CalcValue(3, 1), MasterDataError);
    EXPECT_THROW(w.Get_ParameterBall_CalcRate(3, 1), MasterDataError);
    EXPECT_THROW(w.Get_ParameterGate_Calc(9, 1), MasterDataError);
    EXPECT_THROW(w.Get_ParameterGateCount_Calc(9, 1), MasterDataError);
    EXPECT_THROW(w.Get_ParameterSpike_Calc(9, 1), MasterDataError);
    EXPECT_THROW(w.Get_ParameterStage_Calc(9, 1), MasterDataError);
    EXPECT_TRUE(logs.Contains("ParameterGate is none.. / index9"));
}

TEST(LevelFormula, OpeningPriceIsPowerOfTenTimesMantissa) {
    struct Case {
        int base, unit;
        std::int64_t price;
    };
    // The unit is a power of ten and may be negative: 25 x 10^-1 = 2.5 is cut to 2. The price 9 x
    // 10^40 passes the 64-bit range and is held at its maximum.
    const Case cases[] = {{25, 3, 25000}, {25, -1, 2}, {9, 40, std::numeric_limits<std::int64_t>::max()}, {0, 5, 0}};
    for (const Case& c : cases) {
        Parameter_IslandOpen row;
        row.cost_base = c.base;
        row.cost_unit = c.unit;
        EXPECT_EQ(row.OpeningPrice(), c.price) << c.base << "e" << c.unit;
    }
}

TEST(BaseUpgradeTable, LookupsMatchIndexAndLevelAndLogTheIndex) {
    SO_BaseUpgrade t;
    t.baseUpgradeDatas = {{1, "Speed", "a"}, {2, "Coin", "b"}, {2, "Coin again", "c"}};
    // Index 2 with level 0 occurs twice; the first row wins, so the price is 7 and not 1.
    t.upgradeParams = {{1, 0, 1.0f, 1.1f, 5}, {2, 0, 1.0f, 1.2f, 7}, {2, 1, 1.2f, -1.0f, 9}, {2, 0, 5.0f, 5.0f, 1}};
    EXPECT_EQ(t.Get_UpgradeParam(2, 0)->requiredGem, 7);
    EXPECT_EQ(t.Get_BaseUpgradeData(2)->upgradeName, "Coin");
    // A value_next of -1 marks the last level; -0.999 does not count as the mark.
    EXPECT_TRUE(t.Get_UpgradeParam(2, 1)->IsLastLevel());
    EXPECT_FALSE((UpgradeParam{.value_next = -0.999f}).IsLastLevel());

    LogCapture logs;
    EXPECT_FALSE(t.Get_UpgradeParam(2, 5).has_value());
    EXPECT_FALSE(t.Get_BaseUpgradeData(8).has_value());
    ASSERT_EQ(logs.Lines().size(), 2u);
    // The line names the index but not the level 5 that was asked for, so a gap in the levels
    // reads the same as a missing index.
    EXPECT_EQ(logs.Lines()[0].text, "UpgradeParam is none.. / index2");
    EXPECT_EQ(logs.Lines()[1].text, "BaseUpgradeData is none.. / index8");
}
