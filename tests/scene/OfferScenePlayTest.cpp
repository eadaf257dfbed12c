// Offline earnings and special offers in the real main scene on a fixed wall clock, played through the
// pointer: the popup after an absence and its x5 button, and offers claimed through their popup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "SceneTestKit.h"
#include "core/DateStamp.h"
#include "core/SaveDataJson.h"
#include "engine/app/GameHost.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiRect.h"
#include "field/FieldHooks.h"
#include "field/GateCont_SP.h"
#include "progression/OfflineEarningManager.h"
#include "progression/SpecialOfferManager.h"
#include "scene/level/Tuning.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_OfflineEarning.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

using scenetest::Coins;
using scenetest::Levels;
using scenetest::Record;
using scenetest::TempStore;
using State = SpecialOfferManager::OfferState;

// Runs the main scene frame by frame against a temporary store and compares wallet, popup texts
// and saved record with amounts worked out from the live managers. The fixture installs the clock,
// screen size and random seed first; a test may then put a record in the store, and Load starts
// the scene on it. Time passes only through Frame, which Play, PlayUntil and Tap all use. The
// first test follows one payout from the popup to the stored record; the second repeats the offer
// cycle until both kinds have been claimed.
const std::int64_t kNow = engine::TicksFromDate(2024, 6, 1, 12);
constexpr float kFrame = 1.0f / 45.0f;

class OfferScenePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<engine::FixedZoneClock>(kNow, 9 * engine::kTicksPerHour);
        engine::WallClock::Install(clock);
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Reset();
        engine::UiEventSystem::Reset();
        engine::Random::Seed(5);
    }
    void TearDown() override {
        // The host goes while the clock and the temporary folder still exist; the wait then lets
        // its pending writes land before the store member removes that folder.
        host.reset();
        engine::StoreWriter::WaitUntilIdle();
        engine::WallClock::Install(nullptr);
        engine::Input::Reset();
    }

    void Load() {
        host = std::make_unique<engine::GameHost>();
        host->runtime().SetWaitForWorkers(true);
        host->Load(scene::BuildMainScene);
    }
    void Frame() {
        host->runtime().Step(kFrame);
        // Waiting here puts a save made during the frame on disk before the next check, so a test
        // can read the store directly after a tap.
        engine::StoreWriter::WaitUntilIdle();
    }
    void Play(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 1.2 s gives 54 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
    }
    // The condition is tested before each frame and once after the last, so one that already holds
    // costs no frame and one met by the final frame still counts.
    bool PlayUntil(const std::function<bool()>& condition, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // A press and a release on the centre of a button, a frame each, as a finger would.
    void Tap(engine::SceneObject& popup, const std::string& button) {
        engine::SceneObject* o = popup.FindChild(button);
        ASSERT_NE(o, nullptr) << button;
        // The corners read next come from the layout, which must be current before a press is
        // aimed at them.
        engine::UiCanvas::LayoutAll();
        const auto corners = o->GetComponent<engine::UiRect>()->WorldCorners();
        const glm::vec2 centre = glm::vec2(corners[0] + corners[2]) * 0.5f;
        engine::UiGraphic* hit = engine::UiEventSystem::Raycast(centre);
        ASSERT_NE(hit, nullptr);
        // The topmost graphic may be the button itself or a direct child such as its label;
        // anything else means the button is covered.
        EXPECT_TRUE(&hit->object() == o || hit->object().parent() == o) << hit->object().name();
        engine::Input::Press(centre);
        Frame();
        engine::Input::Release(centre);
        Frame();
    }
    // Valid only once the scene has created the manager, which is why the polling during start-up
    // tests Inst() first.
    static UI_Manager& Screens() { return *UI_Manager::Inst(); }
    // Uses the game's own formatter, so a text comparison checks the amount and not the way it is
    // written.
    static std::string Amount(std::int64_t coins) {
        const auto [number, unit] = UI_Manager::Get_CoinToString(coins);
        return number + unit;
    }

    TempStore store;
    std::shared_ptr<engine::FixedZoneClock> clock;
    std::unique_ptr<engine::GameHost> host;
};

}  // namespace

TEST_F(OfferScenePlayTest, AnAbsenceOfThreeHoursFortyOpensThePopupAtStartUpAndTimesFivePaysAndSaves) {
    SaveData saved = Record(1, 2, Levels{});
    saved.coin = 500;
    saved.lastSaveDate = DateStamp::FromUtcTicks(kNow - 3 * engine::kTicksPerHour - 40 * engine::kTicksPerMinute);
    store.Put(saved);
    Load();
    UI_OfflineEarning* popup = nullptr;
    ASSERT_TRUE(PlayUntil([&] {
        popup = UI_Manager::Inst() ? Screens().mUI_OfflineEarning.get() : nullptr;
        return popup && popup->object().activeSelf();
    }, 3.0f));
    // During start-up: the cover has just begun to fade.
    EXPECT_LT(engine::Time::time(), 1.5);
    const std::int64_t best = BallGeneratorManager::Inst()->Get_MaxBallValue();
    ASSERT_GT(best, 0);
    // Only whole hours count: 3 h 40 min pays for 3, and the 40 minutes add nothing.
    const std::int64_t earning = best * scene::Tuning::kOfflineBaseRate * 3;
    EXPECT_EQ(OfflineEarningManager::Inst()->earmingCoin, earning);
    EXPECT_EQ(popup->tmp_getCoin->text(), Amount(earning));
    EXPECT_EQ(popup->tmp_hour->text(), "3h / " + std::to_string(scene::Tuning::kOfflineMaxHour) + "h");
    EXPECT_FLOAT_EQ(popup->slider_progress->value(), 3.0f / static_cast<float>(scene::Tuning::kOfflineMaxHour));

    Play(1.2f);  // the popup opens under the opening cover, which fades for a second
    // Read after the wait, so ball income earned while the popup opened is not taken for part of
    // the reward.
    const std::int64_t before = Coins();
    Tap(popup->object(), "RewardGet");
    Play(0.2f);
    EXPECT_FALSE(popup->object().activeSelf());
    // Ball income since the tap goes to the wallet too: the offline part is exactly five times the amount.
    const SaveData stored = *SaveDataJson::FromText(*engine::DeviceStore::Get()->Read("key_playerSaveData").Value());
    EXPECT_GE(Coins(), before + 5 * earning);
    // The upper bound leaves less than one earning for ball income. With an earning of 100 the
    // wallet must grow by 500 to 599, so paying the plain amount on top of the fivefold one would
    // fail.
    EXPECT_LT(Coins(), before + 6 * earning);
    EXPECT_EQ(stored.lastSaveDate, DateStamp::FromUtcTicks(kNow));
    EXPECT_GE(stored.coin, before + 5 * earning);
}

TEST_F(OfferScenePlayTest, OffersAppearAfterTheirChargeAreClaimedThroughThePopupRunAndPay) {
    Load();
    Play(2.0f);
    SpecialOfferManager* offers = SpecialOfferManager::Inst();
    ASSERT_NE(offers, nullptr);
    ASSERT_EQ(offers->currentState(), State::Charging);
    GateCont_SP* offerGate = offers->gate_SPoffer.get();
    BallGenerator* offerGenerator = offers->ballGenerator_SPoffer.get();
    ASSERT_TRUE(offerGate && offerGenerator);

    // Count the payouts of the offer's balls and of its gate.
    int generatorPays = 0, gatePays = 0;
    const auto coinText = FieldHooks::Set_GetCoinText;
    // The two tests are independent, so an offer ball paid at the offer gate can raise both
    // counters. The call to the copied hook keeps the game's own handling running.
    FieldHooks::Set_GetCoinText = [&](engine::SceneObject& target, std::int64_t coins, int ballIndex) {
        if (ballIndex == offerGenerator->index_generator) ++generatorPays;
        if (&target == &offerGate->object()) ++gatePays;
        coinText(target, coins, ballIndex);
    };

    std::set<SpecialOfferType> claimed;
    // The manager picks the kind, so one may repeat; six cycles are the limit for seeing both.
    for (int cycle = 0; cycle < 6 && claimed.size() < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        const float charge = offers->setOfferDuration;
        // The timer already holds the time charged so far: at 10 s with 2 s on the timer, charging
        // began at 8 s.
        const double chargedFrom = engine::Time::time() - offers->timer;
        ASSERT_TRUE(PlayUntil([&] { return offers->currentState() == State::Ready; }, charge + 1.0f));
        EXPECT_NEAR(engine::Time::time() - chargedFrom, charge, 2.0 * kFrame);
        UI_SpecialOffer* popup = Screens().mUI_SpecialOffer.get();
        ASSERT_TRUE(popup->object().activeSelf());
        Play(0.5f);
        // Taken before the tap, because the checks below still need the kind after the manager has
        // moved on to the next charge.
        const SpecialOfferType kind = offers->selectType;
        Tap(popup->object(), "Claim");
        ASSERT_EQ(offers->currentState(), State::OfferActivate);
        EXPECT_FALSE(popup->object().activeSelf());
        const bool generator = kind == SpecialOfferType::Generator;
        // Exactly one of the two objects may run: a Generator offer leaves the gate off, and a
        // Gate offer leaves the generator not generating.
        EXPECT_EQ(offerGenerator->currentState() == BallGenerator::state::Generating, generator);
        EXPECT_EQ(offerGate->currentActiveState, !generator);

        // The counters run on through all cycles, so this cycle is judged by the increase: from 12
        // it must reach at least 13.
        const int pays = generator ? generatorPays : gatePays;
        const float life = static_cast<float>(offers->setLifeTime);
        ASSERT_TRUE(PlayUntil([&] { return offers->currentState() == State::Charging; }, life + 1.0f));
        EXPECT_GT((generator ? generatorPays : gatePays), pays);
        // The next cycle, and the offer's objects closed again.
        EXPECT_EQ(offerGenerator->currentState(), BallGenerator::state::Idling);
        EXPECT_TRUE(offerGenerator->obj_islandLocked->activeSelf());
        EXPECT_FALSE(offerGate->currentActiveState);
        claimed.insert(kind);
    }
    EXPECT_EQ(claimed.size(), 2u);
    FieldHooks::Set_GetCoinText = coinText;
}
