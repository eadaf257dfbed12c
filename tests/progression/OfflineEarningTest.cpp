// Offline earnings on a small play field: the check at start-up against a fixed wall clock, and the plain
// and x5 collections.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StartupSteps.h"
#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "field/BallTestKit.h"
#include "field/FieldHooks.h"
#include "progression/OfflineEarningManager.h"
#include "progression/ProgressionScreens.h"
#include "scene/hooks/IndicatorWiring.h"
#include "scene/hooks/ProgressionScreensWiring.h"

using engine::kTicksPerDay;
using engine::kTicksPerHour;
using engine::kTicksPerMinute;

namespace {

// An instant in UTC; the fixture's clock shows it two hours later as local time.
const std::int64_t kNow = engine::TicksFromDate(2024, 6, 1, 12);

// A record with generator 1 open at level 1 (value 7, the best) and the given last save date.
std::string RecordSavedAt(const std::string& lastSaveDate, bool generatorOpen = true) {
    SaveData d;
    d.coin = 1000;
    d.lastSaveDate = lastSaveDate;
    // Closing the generator also sets the two numbers after the flag to 0, so a closed one leaves
    // no ball value to earn from.
    d.levelData_generator.push_back(GeneratorData{1, generatorOpen, generatorOpen ? 1 : 0, generatorOpen ? 1 : 0, 0});
    return SaveDataJson::ToText(d);
}

// Negative ticks give a stamp after kNow, which is how a clock that was set back is played.
std::string StampAgo(std::int64_t ticks) { return DateStamp::FromUtcTicks(kNow - ticks); }

class OfflineEarningTest : public balltest::FieldScene {
protected:
    struct Popup {
        std::string coin, hour;
        float fill = 0.0f;
    };

    void SetUp() override {
        FieldScene::SetUp();
        clock = std::make_shared<engine::FixedZoneClock>(kNow, 2 * kTicksPerHour);
        engine::WallClock::Install(clock);
        // Set after the base SetUp, so these recorders are the hooks in force while a test runs.
        // They hold a pointer to the fixture, which is why TearDown wires the hooks again.
        ProgressionScreens::OfflineEarning_Initialize = [this](std::string coin, std::string hour, float fill) {
            popups.push_back({coin, hour, fill});
        };
        FieldHooks::Set_GetItemIcon_Coin = [this](int count) { icons.push_back(count); };
    }
    void TearDown() override {
        engine::WallClock::Install(nullptr);
        scene::WireProgressionScreens();
        scene::WireIndicatorHooks();
        FieldScene::TearDown();
    }

    // The scene starts from the record and runs past the start-up's offline check (1 s after the load).
    void StartFrom(const std::string& record) {
        // Tests that use this helper find the check already done; a test that has to act during
        // the first second calls Start itself.
        Start(
            [&](engine::Scene& s) {
                AddGenerator(s, 1);
                engine::SceneObject& managers = s.CreateObject("OfflineManagers");
                offline = &managers.AddComponent<OfflineEarningManager>();
                managers.AddComponent<Admob_Interstitial>();
                gate = &managers.AddComponent<Admob_Reward>();
                AddStartupSteps(s, "OfflineEarningManager");
            },
            record);
        Frames(60);
    }
    // Reads the text in the store and not the wallet, so it shows what was really saved. It needs
    // a record under the key.
    std::int64_t StoredCoin() { return SaveDataJson::FromText(*store->Read("key_playerSaveData").Value())->coin; }
    std::string StoredDate() { return SaveDataJson::FromText(*store->Read("key_playerSaveData").Value())->lastSaveDate; }

    std::shared_ptr<engine::FixedZoneClock> clock;
    OfflineEarningManager* offline = nullptr;
    Admob_Reward* gate = nullptr;
    std::vector<Popup> popups;
    std::vector<int> icons;
};

struct CheckCase {
    const char* name;
    std::optional<std::int64_t> away;  // none: an empty stamp
    int hours;                         // deltaHour; a popup opens when above 0
    const char* hourText;
    float fill;
};

class OfflineCheckTest : public OfflineEarningTest, public ::testing::WithParamInterface<CheckCase> {};

}  // namespace

// The amount is the best ball value 7 times 20 for each whole hour. For 3 h 40 min the remainder
// is dropped: 3 hours, 7 x 20 x 3 = 420 coins and a gauge of 3/5 = 0.6. Beyond the maximum of 5
// hours it stays at 700 coins and a full gauge.
TEST_P(OfflineCheckTest, WholeHoursUpToTheMaximumAndTheLastSaveDateLogged) {
    const CheckCase& c = GetParam();
    engine::LogCapture log;
    StartFrom(RecordSavedAt(c.away ? StampAgo(*c.away) : ""));
    // A clock set back by 2 hours leaves -2 here; the value is not raised to 0, it just opens no
    // popup.
    EXPECT_EQ(offline->deltaHour, c.hours);
    // Local time of the save (UTC+2); an empty stamp counts as now.
    const std::int64_t saved = kNow - c.away.value_or(0) + 2 * kTicksPerHour;
    EXPECT_TRUE(log.Contains("<color=Color.yellow>LastLoginData:" + engine::DateTimeText(saved) + "</color>"));
    if (c.hours <= 0) {
        EXPECT_TRUE(popups.empty());
        return;
    }
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(offline->earmingCoin, 7 * 20 * c.hours);
    EXPECT_EQ(popups[0].coin, std::to_string(7 * 20 * c.hours));
    EXPECT_EQ(popups[0].hour, c.hourText);
    EXPECT_FLOAT_EQ(popups[0].fill, c.fill);
}

// The absences lie around the limits. 59 minutes is just short of the first hour, and 26 h must
// give 5 hours, not the 2 that are left over after a whole day.
INSTANTIATE_TEST_SUITE_P(Absences, OfflineCheckTest,
                         ::testing::Values(CheckCase{"59min", 59 * kTicksPerMinute, 0, "", 0.0f},
                                           CheckCase{"3h40min", 3 * kTicksPerHour + 40 * kTicksPerMinute, 3, "3h / 5h", 0.6f},
                                           CheckCase{"26h", 26 * kTicksPerHour, 5, "5h / 5h", 1.0f},
                                           CheckCase{"30days", 30 * kTicksPerDay, 5, "5h / 5h", 1.0f},
                                           CheckCase{"ClockSetBack2h", -2 * kTicksPerHour, -2, "", 0.0f},
                                           CheckCase{"EmptyStamp", std::nullopt, 0, "", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty stamp counts as now and the check goes on; text that is no date ends it before the
// LastLoginData line is written.
TEST_F(OfflineEarningTest, AnUnreadableStampStopsTheCheckWithItsErrorLine) {
    engine::LogCapture log;
    StartFrom(RecordSavedAt("abc"));
    EXPECT_TRUE(log.Contains("date stamp \"abc\" cannot be read"));
    EXPECT_FALSE(log.Contains("LastLoginData"));
    EXPECT_TRUE(popups.empty());
}

// The hours are counted between instants: a change of UTC offset while the game was closed does not count.
TEST_F(OfflineEarningTest, AChangeOfUtcOffsetWhileAwayAddsNoHour) {
    clock->AddOffsetChange(kNow - kTicksPerHour, 3 * kTicksPerHour);  // clocks went forward an hour ago
    // By local clocks the absence would look like 3 h 30 min, from 11:30 to 15:00, and give 3
    // hours. Between the instants it is 2 h 30 min, so 2.
    StartFrom(RecordSavedAt(StampAgo(2 * kTicksPerHour + 30 * kTicksPerMinute)));
    EXPECT_EQ(offline->deltaHour, 2);
}

// A save in the first second of start-up (here a gem change) re-stamps the record; the check still measures
// from the save that the load found.
TEST_F(OfflineEarningTest, ASaveDuringStartUpDoesNotEatTheHours) {
    Start(
        [&](engine::Scene& s) {
            AddGenerator(s, 1);
            offline = &s.CreateObject("Offline").AddComponent<OfflineEarningManager>();
            AddStartupSteps(s, "OfflineEarningManager");
        },
        RecordSavedAt(StampAgo(3 * kTicksPerHour + 40 * kTicksPerMinute)));
    // Start was called directly, so this change comes before the check.
    wallet->Set_Gem(1, 0.0f);
    Frames(3);
    // Makes sure that the record has really been re-stamped; otherwise the 3 hours below would
    // prove nothing.
    ASSERT_EQ(StoredDate(), DateStamp::FromUtcTicks(kNow));
    Frames(60);
    EXPECT_EQ(offline->deltaHour, 3);
    EXPECT_EQ(popups.size(), 1u);
}

// Two whole hours are enough to open the popup even when there is nothing to pay. Collecting then
// leaves the 1000 coins as they are, but the icon call still comes.
TEST_F(OfflineEarningTest, WithNoBallValueThePopupStillOpensWithZero) {
    StartFrom(RecordSavedAt(StampAgo(2 * kTicksPerHour), false));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].coin, "0");
    offline->NormalBonusGet();
    Frames(2);
    EXPECT_EQ(wallet->coin(), 1000);
    EXPECT_EQ(icons, std::vector<int>{10});
}

struct CollectCase {
    const char* name;
    bool normal;
    bool reward;
    std::int64_t paid;
};

class OfflineCollectTest : public OfflineEarningTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(OfflineCollectTest, OneCollectionPerCheckSavedAtOnce) {
    const CollectCase& c = GetParam();
    StartFrom(RecordSavedAt(StampAgo(3 * kTicksPerHour + 40 * kTicksPerMinute)));
    ASSERT_EQ(offline->earmingCoin, 420);
    // A minute passes between the check and the collection, so the stamp saved by the collection
    // differs from kNow and can be told from an earlier save.
    clock->Advance(kTicksPerMinute);
    // The reward is queued before the plain tap, which pays at once. When the gate runs the grant,
    // this check's collection is already used, so the total paid is 420 and not 420 + 2100.
    if (c.reward)
        gate->ShowRewardedAd([] {
            // The grant runs later than the tap, so it asks for the manager at that time and does
            // nothing if there is none.
            if (OfflineEarningManager* m = OfflineEarningManager::Inst()) m->RewardBonusGet();
        });
    if (c.normal) offline->NormalBonusGet();
    Frames(3);
    EXPECT_EQ(wallet->coin(), 1000 + c.paid);
    EXPECT_EQ(StoredCoin(), 1000 + c.paid);
    EXPECT_EQ(StoredDate(), DateStamp::FromUtcTicks(kNow + kTicksPerMinute));
    EXPECT_EQ(icons, std::vector<int>{10});
    // Collecting keeps the check's values.
    EXPECT_EQ(offline->deltaHour, 3);
    // The amount stays at 420 after it has been paid, so a value above 0 does not mean that a
    // collection is still open.
    EXPECT_EQ(offline->earmingCoin, 420);
}

// The x5 grant waits at the reward gate while the plain button stays live: tapped in the same frame, only
// one of them pays.
INSTANTIATE_TEST_SUITE_P(Buttons, OfflineCollectTest,
                         ::testing::Values(CollectCase{"Plain", true, false, 420},
                                           CollectCase{"TimesFiveThroughTheRewardGate", false, true, 5 * 420},
                                           CollectCase{"TimesFiveQueuedAndPlainTapped", true, true, 420}),
                         [](const auto& info) { return std::string(info.param.name); });

// The collection's save stamps the record with kNow, and the check after the reload counts its 59
// minutes from there, not from the stamp of 4 hours before.
TEST_F(OfflineEarningTest, ARestartWithinTheHourAfterACollectionPaysNothing) {
    StartFrom(RecordSavedAt(StampAgo(4 * kTicksPerHour)));
    offline->NormalBonusGet();
    Frames(3);
    // Drops the popup of the first check, so that a second one would show.
    popups.clear();
    clock->Advance(59 * kTicksPerMinute);
    rt.RequestReload();
    ASSERT_TRUE(FramesUntil([&] { return loader->currentState() == SaveLoader::state::Idling; }, 500));
    Frames(60);
    EXPECT_EQ(offline->deltaHour, 0);
    EXPECT_TRUE(popups.empty());
}

TEST_F(OfflineEarningTest, HugeAmountsStopAtTheLargestCoinCount) {
    StartFrom(RecordSavedAt(StampAgo(3 * kTicksPerHour)));
    // Three hours multiply the value by 20 x 3 = 60, so a thirtieth of the maximum would come to
    // about twice the maximum. The amount has to stop there and not wrap round to a negative
    // number.
    generators->list_ballGenerators[0]->LevelUp_SetParam_BallValue(std::numeric_limits<std::int64_t>::max() / 30);
    // The start-up's check used the value 7, so the check is run again by hand for the new one.
    offline->InitialCheck();
    EXPECT_EQ(offline->earmingCoin, std::numeric_limits<std::int64_t>::max());
    // Both the multiplication by 5 and the addition to the 1000 coins already held would pass the
    // maximum.
    offline->RewardBonusGet();
    Frames(2);
    EXPECT_EQ(wallet->coin(), std::numeric_limits<std::int64_t>::max());
}
