#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveDataJson.h"
#include "engine/log/Log.h"
#include "field/BallTestKit.h"

using namespace engine;

namespace {

// Upgrades 1 to 5 and an unknown upgrade 7, each with levels 0 to 2. The level-0 values differ from the
// start values so that applying them shows.
struct Level {
    int index;
    int level;
    float value;
};
const std::vector<Level> kLevels = {
    {1, 0, 2.0f},   {1, 1, 3.0f},  {1, 2, 4.0f},  // game speed
    {2, 0, 1.25f},  {2, 1, 1.5f},  {2, 2, 2.0f},  // coin rate
    {3, 0, 3.0f},   {3, 1, 3.5f},  {3, 2, 4.0f},  // special coin rate
    {4, 0, 0.8f},   {4, 1, 1.2f},  {4, 2, 1.6f},  // ball size
    {5, 0, 1.75f},  {5, 1, 2.5f},  {5, 2, 3.0f},  // bonus reward
    {7, 0, 9.0f},   {7, 1, 9.0f},  {7, 2, 9.0f},
};

std::string RecordWithLevels(std::initializer_list<S_BaseUpgrade> levels) {
    SaveData d;
    d.lastSaveDate = "-8584975396854775808";
    for (const S_BaseUpgrade& l : levels) d.levelData_baseUpgrade.push_back(l);
    return SaveDataJson::ToText(d);
}

class BaseUpgradeTest : public balltest::FieldScene {
protected:
    // The table with the given upgrades in this order; `skip` leaves out that upgrade's level-0 row.
    std::function<void(Scene&)> Table(std::vector<int> order, int skip = 0) {
        return [this, order, skip](Scene&) {
            SO_BaseUpgrade& t = *db->mSO_BaseUpgrade;
            for (int index : order) t.baseUpgradeDatas.push_back(BaseUpgradeData{index, "u", "d"});
            for (const Level& l : kLevels)
                if (!(l.index == skip && l.level == 0))
                    t.upgradeParams.push_back(UpgradeParam{l.index, l.level, l.value, 0.0f, 1});
            upgrades->param_coinRate = 4.0f;  // start values set in the scene
            upgrades->param_bonusRewardRate = 6.0f;
        };
    }
    void ExpectRates(float speed, float coin, float coinSP, float size, float bonus) {
        EXPECT_FLOAT_EQ(upgrades->param_gameTimerRate, speed);
        EXPECT_FLOAT_EQ(Time::timeScale(), speed);
        EXPECT_FLOAT_EQ(upgrades->param_coinRate, coin);
        EXPECT_FLOAT_EQ(upgrades->param_coinRate_SP, coinSP);
        EXPECT_FLOAT_EQ(upgrades->param_ballSizeRate, size);
        EXPECT_FLOAT_EQ(upgrades->param_bonusRewardRate, bonus);
        EXPECT_FLOAT_EQ(upgrades->param_offlineEarmingRate, 1.0f);
    }
    const std::deque<S_BaseUpgrade>& Records() const { return loader->saveData_loaded->levelData_baseUpgrade; }
};

}  // namespace

TEST_F(BaseUpgradeTest, FirstRunCreatesAndSavesEveryRecordAtLevelZeroAndAppliesItsRow) {
    Build(Table({1, 2, 3, 7, 4, 5}));
    // Until the save has loaded every rate keeps its start value.
    int loading = 0;
    for (Frame(); loader->currentState() != SaveLoader::state::Idling; Frame()) {
        ExpectRates(1.0f, 4.0f, 1.0f, 1.0f, 6.0f);
        ASSERT_LT(++loading, 50);
    }
    ExpectRates(1.0f, 4.0f, 1.0f, 1.0f, 6.0f);
    ASSERT_TRUE(FramesUntil([&] { return loader->currentState() == SaveLoader::state::Idling && Records().size() == 6 &&
                                         upgrades->param_bonusRewardRate != 6.0f; },
                            200));
    ExpectRates(2.0f, 1.25f, 3.0f, 0.8f, 1.75f);  // upgrade 7 was walked and changed nothing

    std::vector<int> order;
    for (const S_BaseUpgrade& r : Records()) {
        order.push_back(r.index);
        EXPECT_EQ(r.level, 0);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 7, 4, 5}));
    // Each created record was written before its row was applied: the stored text holds all six.
    const auto stored = SaveDataJson::FromText(store->Read("key_playerSaveData").value);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->levelData_baseUpgrade.size(), 6u);
}

TEST_F(BaseUpgradeTest, SavedLevelsAreAllAppliedInTheStartUpFrame) {
    Build(Table({1, 2, 3, 4, 5}), RecordWithLevels({{1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}}));
    ASSERT_TRUE(FramesUntil([&] { return loader->currentState() == SaveLoader::state::Idling; }, 200));
    const int writes = store->Writes();
    Frame();  // the pass resumes and runs to its end
    ExpectRates(3.0f, 2.0f, 3.0f, 1.2f, 3.0f);
    EXPECT_EQ(store->Writes(), writes);  // nothing to create, nothing saved
}

TEST_F(BaseUpgradeTest, AMissingRowEndsThePassThere) {
    LogCapture log;
    Build(Table({1, 2, 3, 4, 5}, /*skip=*/3));
    ASSERT_TRUE(FramesUntil([&] { return loader->currentState() == SaveLoader::state::Idling && Records().size() == 3; },
                            200));
    Frames(20);
    ExpectRates(2.0f, 1.25f, 1.0f, 1.0f, 6.0f);  // 3 and everything after it keep their values
    EXPECT_EQ(Records().size(), 3u);
    EXPECT_TRUE(log.Contains("UpgradeParam is none.. / index3"));
}

TEST_F(BaseUpgradeTest, LevelUpAppliesTheNewLevelOfOneUpgrade) {
    Start(Table({1, 2, 3, 4, 5}), RecordWithLevels({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
    Frame();
    ExpectRates(2.0f, 1.25f, 3.0f, 0.8f, 1.75f);

    loader->saveData_loaded->levelData_baseUpgrade[1].level = 2;
    upgrades->LevelUpCall_ParamInit(2);
    EXPECT_FLOAT_EQ(upgrades->param_coinRate, 2.0f);

    loader->saveData_loaded->levelData_baseUpgrade[0].level = 1;
    upgrades->LevelUpCall_ParamInit(1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 3.0f);  // at once

    loader->saveData_loaded->levelData_baseUpgrade[4].level = 5;  // no such row: nothing changes
    upgrades->LevelUpCall_ParamInit(5);
    EXPECT_FLOAT_EQ(upgrades->param_bonusRewardRate, 1.75f);
}

TEST_F(BaseUpgradeTest, GameSpeedRunsBoostersOutSoonerInRealTime) {
    Start(Table({1}), RecordWithLevels({{1, 2}}));
    Frame();
    ASSERT_FLOAT_EQ(Time::timeScale(), 4.0f);
    boosters->setRate_ballValue = 2.0f;
    boosters->endTime_ballValueUp = 4;
    boosters->BoostStateChange_BallValue(true);
    Frames(3, 0.25f);
    EXPECT_TRUE(boosters->isBoostON_ballValue());
    Frame(0.25f);  // 1 s of real time is 4 s of game time
    EXPECT_FALSE(boosters->isBoostON_ballValue());
}

TEST_F(BaseUpgradeTest, NewBallSizeReachesOnlyBallsSpawnedAfterIt) {
    BallGenerator* gen = nullptr;
    Start([&](Scene& s) {
        Table({4})(s);
        gen = &AddGenerator(s, 1);
    });
    ASSERT_TRUE(FramesUntil([&] { return upgrades->param_ballSizeRate == 0.8f; }, 50));
    gen->Initialize(true, 0.01f, 1, 0);
    Frame();
    BallCont& old = *gen->list_ballCont.back();
    EXPECT_FLOAT_EQ(old.transform().localScale().x, 0.8f);

    loader->saveData_loaded->levelData_baseUpgrade[0].level = 2;
    upgrades->LevelUpCall_ParamInit(4);
    Frame();
    EXPECT_FLOAT_EQ(old.transform().localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(gen->list_ballCont.back()->transform().localScale().x, 1.6f);

    boosters->setRate_ballSize = 0.25f;  // the size booster's switch rescales every ball in play
    boosters->endTime_ballSizeDown = 10;
    boosters->BoostStateChange_BallSize(true);
    EXPECT_FLOAT_EQ(old.transform().localScale().x, 0.4f);
}
