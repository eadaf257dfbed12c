// The table check: what the game assumes of the shipped master data.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <tuple>

#include "engine/app/Runtime.h"
#include "masterdata/DataBase.h"

namespace {

// The number of islands is fixed here, while the number of generators is read from the ball table.
// Adding an island to the data means changing this constant too.
constexpr int kIslands = 5;

// Each test gets its own scene with a DataBase filled from the shipped folder. The generator count
// is taken after the load, since it is the number of ball rows.
class ShippedTables : public testing::Test {
protected:
    void SetUp() override {
        rt_.LoadScene([&](engine::Scene& s) { db_ = &s.CreateObject("master").AddComponent<DataBase>(); });
        db_->LoadFolder(DataBase::ShippedFolder());
        generators_ = static_cast<int>(db_->mSO_WorldParameter->parameter_balls.size());
    }
    const SO_WorldParameter& W() const { return *db_->mSO_WorldParameter; }

    engine::Runtime rt_;
    DataBase* db_ = nullptr;
    int generators_ = 0;
};

// Strictly rising prices over the levels, until they reach the 64-bit limit.
template <typename Lookup>
void ExpectRisingCosts(const char* what, int index, int lastLevel, Lookup lookup) {
    // Names the table and index in every failure below, as one test calls this for many rows.
    SCOPED_TRACE(testing::Message() << what << " " << index);
    // The lookup returns a pair of effect and price; only the price is compared here.
    std::int64_t previous = lookup(index, 1).second;
    // With lastLevel 1 the loop below does not run, and this is the only check made.
    EXPECT_GT(previous, 0);
    for (int level = 2; level <= lastLevel; ++level) {
        const std::int64_t cost = lookup(index, level).second;
        // Once the previous price is the maximum, the next one can only equal it, so the
        // comparison would fail. Testing previous and not cost means that the step which first
        // reaches the maximum is still checked as a rise.
        if (previous == std::numeric_limits<std::int64_t>::max()) break;
        EXPECT_GT(cost, previous) << "level " << level;
        previous = cost;
    }
}

}  // namespace

TEST_F(ShippedTables, EveryGeneratorAndIslandHasARowInEveryTable) {
    // The upper bound keeps the generators' sound indexes, 1 to 9, clear of the effects 10 to 12
    // looked up in the catalogue test.
    EXPECT_GE(generators_, 5);
    EXPECT_LE(generators_, 9);
    for (int g = 1; g <= generators_; ++g) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(W().Get_ParameterBall(g).has_value());
        const auto open = W().Get_ParameterIslandOpen(EnhanceMenuType::Generator, g);
        // An assertion and not an expectation, because the next line reads through the optional.
        ASSERT_TRUE(open.has_value());
        EXPECT_FALSE(open->islandName.empty());
    }
    for (int k = 1; k <= kIslands; ++k) {
        SCOPED_TRACE(k);
        const auto open = W().Get_ParameterIslandOpen(EnhanceMenuType::Island, k);
        ASSERT_TRUE(open.has_value());
        EXPECT_FALSE(open->islandName.empty());
        EXPECT_TRUE(W().Get_ParameterStage(k).has_value());
        EXPECT_TRUE(W().Get_ParameterGate(k).has_value());
        EXPECT_TRUE(W().Get_ParameterGate_Count(k).has_value());
        EXPECT_TRUE(W().Get_ParameterSpike(k).has_value());
    }
    // No rows beyond the play field.
    EXPECT_EQ(W().parameter_IslandOpens.size(), static_cast<std::size_t>(generators_ + kIslands));
    // Five rows in total and a match for each index from 1 to 5 leave no room for duplicates or
    // stray indexes. The opening table holds generators and islands together, so its size is the
    // sum of both.
    EXPECT_EQ(W().parameter_stages.size(), std::size_t{kIslands});
    EXPECT_EQ(W().parameter_gates.size(), std::size_t{kIslands});
    EXPECT_EQ(W().parameter_GateCounts.size(), std::size_t{kIslands});
    EXPECT_EQ(W().parameter_Spikes.size(), std::size_t{kIslands});
}

TEST_F(ShippedTables, TabOneIsActiveInBothModesAndOpeningsGetDearer) {
    EXPECT_TRUE(W().Get_ParameterIslandOpen(EnhanceMenuType::Generator, 1)->isActive);
    EXPECT_TRUE(W().Get_ParameterIslandOpen(EnhanceMenuType::Island, 1)->isActive);
    // Prices are compared within one type only; previous starts again at 0 for the islands.
    for (const auto& [type, count] : {std::pair{EnhanceMenuType::Generator, generators_},
                                      std::pair{EnhanceMenuType::Island, kIslands}}) {
        std::int64_t previous = 0;
        // The first tab is checked only for being active, so its price and icon are not looked at.
        // Since previous starts at 0, the second opening must already cost something.
        for (int i = 2; i <= count; ++i) {
            const auto row = W().Get_ParameterIslandOpen(type, i);
            EXPECT_TRUE(row->isActive) << i;
            EXPECT_FALSE(row->icon.Empty()) << i;
            EXPECT_GT(row->OpeningPrice(), previous) << i;
            previous = row->OpeningPrice();
        }
    }
}

TEST_F(ShippedTables, PricesRiseWithTheLevelAndSpikesStayPositiveBelowTheirMaximum) {
    const SO_WorldParameter& w = W();
    for (int g = 1; g <= generators_; ++g) {
        // Interval and value are stepped to level 300, as no maximum is read for them; prices that
        // reach the 64-bit limit on the way end the check early.
        ExpectRisingCosts("interval", g, 300, [&](int i, int l) { return w.Get_ParameterBall_CalcTime(i, l); });
        ExpectRisingCosts("value", g, 300, [&](int i, int l) { return w.Get_ParameterBall_CalcValue(i, l); });
        // The chance has a maximum in its row, so prices need to rise only up to that level.
        ExpectRisingCosts("chance", g, w.Get_ParameterBall(g)->levelMax_SP,
                          [&](int i, int l) { return w.Get_ParameterBall_CalcRate(i, l); });
        EXPECT_GT(w.Get_ParameterBall(g)->levelMax_SP, 1);
        // The chance is level - 1, so a maximum level of 101 keeps it at 100 or below.
        EXPECT_LE(w.Get_ParameterBall(g)->levelMax_SP, 101);
        EXPECT_GT(w.Get_ParameterBall_CalcTime(g, 1).first, 0.0f);
        EXPECT_GT(w.Get_ParameterBall_CalcValue(g, 1).first, 0);
    }
    for (int k = 1; k <= kIslands; ++k) {
        ExpectRisingCosts("stage", k, 300, [&](int i, int l) { return w.Get_ParameterStage_Calc(i, l); });
        ExpectRisingCosts("gate", k, 300, [&](int i, int l) { return w.Get_ParameterGate_Calc(i, l); });
        ExpectRisingCosts("gate count", k, w.Get_ParameterGate_Count(k)->levelMax,
                          [&](int i, int l) { return w.Get_ParameterGateCount_Calc(i, l); });
        const int spikeMax = w.Get_ParameterSpike(k)->levelMax;
        ExpectRisingCosts("spike", k, spikeMax, [&](int i, int l) { return w.Get_ParameterSpike_Calc(i, l); });
        EXPECT_GE(w.Get_ParameterGate_Count(k)->levelMax, 1);
        // The gate value is in hundredths, so 100 means that a gate at level 1 does not reduce
        // what passes through it.
        EXPECT_GE(w.Get_ParameterGate_Calc(k, 1).first, 100);
        // The maximum level itself is left out, as the size may reach 0 there: a start of 1 with a
        // step of 0.125 and a maximum of 9 gives 1 - 0.125 x 8 = 0.
        for (int level = 0; level < spikeMax; ++level)
            EXPECT_GT(w.Get_ParameterSpike_Calc(k, level).first, 0.0f) << "island " << k << " level " << level;
    }
}

TEST_F(ShippedTables, BaseUpgradeLevelsRunWithoutGapsToTheLastMark) {
    const SO_BaseUpgrade& b = *db_->mSO_BaseUpgrade;
    ASSERT_EQ(b.baseUpgradeDatas.size(), 5u);
    std::size_t rows = 0;
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        const auto data = b.Get_BaseUpgradeData(index);
        ASSERT_TRUE(data.has_value());
        EXPECT_FALSE(data->upgradeName.empty());
        EXPECT_FALSE(data->description.empty());
        auto level0 = b.Get_UpgradeParam(index, 0);
        ASSERT_TRUE(level0.has_value());
        // Level 0 is the state before any upgrade, and a factor of 1 changes nothing.
        EXPECT_EQ(level0->value, 1.0f);
        int level = 0;
        int previousGem = 0;
        // Walks the levels of one upgrade until the row with the last mark. For levels 0, 1 and 2
        // with the mark on 2, the body runs twice, level ends at 2, and rows grows by two here and
        // by one after the loop.
        for (auto row = level0; !row->IsLastLevel(); ++level) {
            const auto next = b.Get_UpgradeParam(index, level + 1);
            // Stops the test at a gap, since the following lines and the next round read through
            // this row.
            ASSERT_TRUE(next.has_value()) << "gap after level " << level;
            // Each step is stored twice, as value_next of one row and value of the following one.
            // They are compared exactly, so both cells must hold the same number.
            EXPECT_EQ(next->value, row->value_next) << "level " << level + 1;
            EXPECT_GT(next->value, row->value);
            // Gem prices must rise from level to level, starting above 0. The row with the last
            // mark ends the loop before its price is looked at.
            EXPECT_GT(row->requiredGem, previousGem);
            previousGem = row->requiredGem;
            row = next;
            ++rows;
        }
        ++rows;
        // An upgrade whose level 0 already carries the last mark could never be bought.
        EXPECT_GE(level, 1);
    }
    // The walk counted each reachable row once, so a larger table holds a duplicate, an unknown
    // index or a level after the mark.
    EXPECT_EQ(b.upgradeParams.size(), rows);  // nothing beyond the last marks
}

TEST_F(ShippedTables, CataloguesCoverEveryDesignGeneratorAndSound) {
    const auto& designs = db_->mSO_DesignShopData->ShopDatas_Ball;
    ASSERT_GE(designs.size(), 8u);
    // Each shop design needs a material array, and there are kDesignCount of those.
    ASSERT_LE(designs.size(), static_cast<std::size_t>(SO_MaterialData::kDesignCount));
    std::set<int> indexes;
    for (const DesignShopData& d : designs) {
        indexes.insert(d.Index);
        EXPECT_FALSE(d.designName.empty());
        EXPECT_FALSE(d.icon.Empty());
        // Design 0 is the free one, as checked below; every other design must have a price.
        if (d.Index != 0) {
            EXPECT_GT(d.requiredNum, 0);
        }
    }
    // Equal sizes mean no index occurs twice. Together with a lowest index of 0 and a highest of
    // size - 1, the indexes run without gaps: eight designs must be exactly 0 to 7.
    EXPECT_EQ(indexes.size(), designs.size());
    EXPECT_EQ(*indexes.begin(), 0);
    EXPECT_EQ(*indexes.rbegin(), static_cast<int>(designs.size()) - 1);
    EXPECT_EQ(db_->mSO_DesignShopData->GetShopData_Ball(0)->requiredNum, 0);

    const SO_MaterialData& m = *db_->mSO_MaterialData;
    for (const int design : indexes)
        for (int position = 0; position < generators_; ++position) {
            // Design returns a pointer, so it is checked before the array is read; the size check
            // then guards the element access.
            ASSERT_NE(m.Design(design), nullptr);
            ASSERT_LT(static_cast<std::size_t>(position), m.Design(design)->size()) << design;
            EXPECT_FALSE((*m.Design(design))[static_cast<std::size_t>(position)].Empty()) << design << "/" << position;
        }
    EXPECT_FALSE(m.SPballMaterial.Empty());
    // Every design looks different: colour, stripes, metal or glow of its first generator's ball.
    auto look = [&](int design) {
        // Only position 0 is compared, so designs that differ solely at later positions would
        // count as equal.
        const MaterialRef& r = (*m.Design(design))[0];
        return std::tuple{r.color.r, r.color.g, r.color.b, r.stripeColor.r, r.stripeColor.g, r.stripeColor.b, r.stripes,
                          r.metal, r.glow};
    };
    for (const int a : indexes)
        for (const int b : indexes)
            if (a < b) {
                // The condition a < b takes each pair once and skips a design against itself:
                // eight designs make 28 comparisons.
                EXPECT_NE(look(a), look(b)) << a << " and " << b;
            }

    const SO_SoundData& s = *db_->mSO_SoundData;
    // The sound effects of the generators are indexed by generator number, starting at 1.
    for (int g = 1; g <= generators_; ++g) EXPECT_TRUE(s.Get_SoundData_SE(g).has_value()) << g;
    for (const int effect : {10, 11, 12}) EXPECT_TRUE(s.Get_SoundData_SE(effect).has_value()) << effect;
    EXPECT_TRUE(s.Get_SoundData_BGM(0).has_value());
}

TEST_F(ShippedTables, ANewGameCanAffordItsFirstUpgradeWithinHalfAMinute) {
    // Generator 1 and island 1 at level 1; a ball pays 15 x value x gate rate at about three gates.
    const float interval = W().Get_ParameterBall_CalcTime(1, 1).first;
    const auto value = static_cast<float>(W().Get_ParameterBall_CalcValue(1, 1).first);
    // The gate value comes in hundredths, so 100 becomes a factor of 1.
    const float gate = static_cast<float>(W().Get_ParameterGate_Calc(1, 1).first) / 100.0f;
    // With an interval of 3, a value of 25 and a gate factor of 1 this gives 15 x 25 x 1 x 3 / 3 =
    // 375 per second, and a cheapest upgrade of 50 would take about 0.13 seconds.
    const float perSecond = 15.0f * value * gate * 3.0f / interval;
    // The interval upgrade is not listed because it has the same price as the value upgrade.
    const std::int64_t cheapest = std::min({W().Get_ParameterBall_CalcValue(1, 1).second,
                                            W().Get_ParameterGate_Calc(1, 1).second,
                                            W().Get_ParameterGateCount_Calc(1, 1).second});
    EXPECT_LE(static_cast<float>(cheapest) / perSecond, 30.0f);
}
