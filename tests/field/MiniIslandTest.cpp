/*
 * Follows a mini-island through its states and checks what its offers pay. A tap on a ready island
 * makes the bonus manager draw a reward and open a popup; NormalBonusGet or RewardBonusGet, called
 * here in place of the screen's buttons, then grants it, saves the date and starts the cooldown,
 * with the buff phase first for the buff island. The saved date and the wall clock matter when a
 * cooldown is resumed in Init; from then on the timers run down with the frames. Amounts follow
 * from the fixed values in MiniIslandScene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "MiniIslandKit.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

using minitest::kNow;
using minitest::MiniIslandScene;
using State = MiniIslandBase::state;

namespace {

// Label colour of a gate without a buff; kRed is the colour while one runs.
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

TEST(MiniIslandTimeText, MinutesAndSecondsOfTheWholeSecondsLeft) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 499.5 s counts as 499 = 8 * 60 + 19. Minutes run on past an
    // hour, so 3725 s reads 62 : 05, and a negative rest shows as zero.
    const Case cases[] = {
        {499.5f, "08 : 19"}, {3725.0f, "62 : 05"}, {7500.0f, "125 : 00"}, {59.99f, "00 : 59"},
        {0.5f, "00 : 00"},   {-0.1f, "00 : 00"},   {600.0f, "10 : 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(MiniIslandBase::TimeText(c.seconds), c.text) << c.seconds;
}

namespace {

struct InitCase {
    const char* name;
    double secondsAgo;  // < 0: in the future; NaN: never rewarded
    int openIslands;
    State state;
    // Compared only when the expected state is Charge.
    float timer;
};

class MiniIslandInit : public MiniIslandScene, public ::testing::WithParamInterface<InitCase> {};

}  // namespace

TEST_P(MiniIslandInit, ResumesTheCooldownFromTheSavedDate) {
    const InitCase c = GetParam();
    // NaN becomes an empty text, hence no stored date. Only the first mini-island gets a date in
    // this table.
    StartFrom(RecordWith({std::isnan(c.secondsAgo) ? std::string() : SecondsAgo(c.secondsAgo)}, c.openIslands));
    EXPECT_EQ(coinIsland->currentState, c.state);
    // Less the few 0.02 s frames that ran since.
    if (c.state == State::Charge) {
        EXPECT_NEAR(coinIsland->timer, c.timer, 0.1f);
    }
    EXPECT_EQ(coinIsland->obj_locked->activeSelf(), c.state == State::Lock);
    EXPECT_EQ(coinIsland->obj_ready->activeSelf(), c.state == State::Ready);
}

// The time left is the cooldown of 600 s less the time since the reward: 600 - 100.5 = 499.5.
// Exactly 600 s ago is already Ready. A date 1000 s ahead would give 1600 s and is capped at one
// full cooldown. A closed island stays locked whatever its date says.
INSTANTIATE_TEST_SUITE_P(
    Table, MiniIslandInit,
    ::testing::Values(InitCase{"NeverRewarded", std::nan(""), 3, State::Ready, 0.0f},
                      InitCase{"HundredSecondsAgo", 100.5, 3, State::Charge, 499.5f},
                      InitCase{"AWholeCooldownAgo", 600.0, 3, State::Ready, 0.0f},
                      InitCase{"OlderThanTheCooldown", 5000.0, 3, State::Ready, 0.0f},
                      InitCase{"InTheFutureAtMostOneCooldown", -1000.0, 3, State::Charge, 600.0f},
                      InitCase{"IslandClosed", 100.5, 0, State::Lock, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniIslandScene, AResumedCooldownCountsDownInMinutesAndSeconds) {
    StartFrom(RecordWith({SecondsAgo(100.5)}));
    ASSERT_EQ(coinIsland->currentState, State::Charge);
    // The other two mini-islands are Ready, so just the charging one takes a text.
    EXPECT_EQ(screens.textsHandedOut, 1);
    Frame(0.1f);
    EXPECT_EQ(screens.lastText, "08 : 19");
}

TEST_F(MiniIslandScene, ElapsedTimeIsMeasuredBetweenInstantsAcrossAChangeOfUtcOffset) {
    // Rewarded 100.5 s before now; the clock then moves past the offset change to 30 minutes later.
    StartFrom(RecordWith({SecondsAgo(100.5)}), 3600.0f);
    clock->Advance(30 * engine::kTicksPerMinute + 5 * engine::kTicksPerSecond);  // now 01:00:05 UTC, UTC+2
    // Init computes the timer afresh from the saved date: 100.5 + 1805 s have passed, leaving
    // 1694.5 of 3600. Subtracting local times would add the skipped hour, 5505.5 s in total, and
    // the island would wrongly come up Ready.
    coinIsland->Init();
    EXPECT_EQ(coinIsland->currentState, State::Charge);
    EXPECT_NEAR(coinIsland->timer, 3600.0f - 100.5f - 1805.0f, 0.05f);
}

TEST_F(MiniIslandScene, AnUnreadableRewardDateEndsInitInLock) {
    // Has to exist before StartFrom, because the date is read while the scene starts.
    engine::LogCapture log;
    StartFrom(RecordWith({"not a date"}));
    EXPECT_EQ(coinIsland->currentState, State::Lock);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    // A bad date on one mini-island must not keep the next from being initialised.
    EXPECT_EQ(gemIsland->currentState, State::Ready);
}

TEST_F(MiniIslandScene, ATimerPassingZeroShowsZeroThenTurnsReadyAndGivesItsTextBack) {
    StartFrom(RecordWith({SecondsAgo(599.5)}));
    ASSERT_EQ(coinIsland->currentState, State::Charge);
    // Set by hand, so the frames already run during start-up do not matter.
    coinIsland->timer = 0.5f;
    Frame(0.3f);  // 0.5 - 0.3: still charging
    EXPECT_EQ(coinIsland->currentState, State::Charge);
    coinIsland->timer = 0.5f;
    // The same 0.3 s frame takes 0.6 s off at double speed, which shows that the timer follows
    // scaled time.
    engine::Time::SetTimeScale(2.0f);  // 0.3 s of frame at double speed: 0.5 -> -0.1
    Frame(0.3f);
    // The scale is global and would otherwise carry over into later tests.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(screens.lastText, "00 : 00");
    EXPECT_EQ(coinIsland->currentState, State::Ready);
    // The overshoot of 0.1 s is dropped, not kept as a negative timer.
    EXPECT_FLOAT_EQ(coinIsland->timer, 0.0f);
    EXPECT_EQ(screens.textsReturned, 1);
    EXPECT_TRUE(coinIsland->obj_ready->activeSelf());

    // The next cooldown takes a fresh text.
    coinIsland->mTouchObject->ev_click.Invoke();
    bonus->NormalBonusGet();
    EXPECT_EQ(coinIsland->currentState, State::Charge);
    // The first text was given back, so the count rises to 2 and the old one is not used again.
    EXPECT_EQ(screens.textsHandedOut, 2);
}

TEST_F(MiniIslandScene, TapsOutsideReadyDoNothing) {
    // Ten seconds into its cooldown, the coin island charges; with two open islands, the buff
    // island is locked.
    StartFrom(RecordWith({SecondsAgo(10.0), "", ""}, 2));
    ASSERT_EQ(coinIsland->currentState, State::Charge);
    ASSERT_EQ(buffIsland->currentState, State::Lock);
    coinIsland->mTouchObject->ev_click.Invoke();
    buffIsland->mTouchObject->ev_click.Invoke();
    EXPECT_EQ(screens.Popups(), 0);
    // SettingNow is the manager's state before any offer, so neither tap reached it.
    EXPECT_EQ(bonus->currentState, MiniIsland_BonusManager::BonusState::SettingNow);
}

TEST_F(MiniIslandScene, TapsWhileBuffingDoNothing) {
    StartFrom(RecordWith());
    buffIsland->mTouchObject->ev_click.Invoke();
    bonus->NormalBonusGet();
    ASSERT_EQ(buffIsland->currentState, State::BuffActivate);
    // Another island's tap still opens its offer during the buff; it is the buffing island's own
    // tap that is ignored. Tapping gem first makes this visible, since an accepted buff tap would
    // change selectBonusType from Gem.
    gemIsland->mTouchObject->ev_click.Invoke();
    buffIsland->mTouchObject->ev_click.Invoke();
    EXPECT_EQ(screens.buffPopups.size(), 1u);
    EXPECT_EQ(screens.gemPopups.size(), 1u);
    EXPECT_EQ(bonus->selectBonusType, MiniIslandBonusType::Gem);
    EXPECT_EQ(buffIsland->currentState, State::BuffActivate);
}

namespace {

// The parameter is true for the bonus button and false for the normal one.
class MiniIslandCoinGrant : public MiniIslandScene, public ::testing::WithParamInterface<bool> {};

}  // namespace

TEST_P(MiniIslandCoinGrant, PaysAsDrawnOrFiveTimesAndSavesTheRewardDate) {
    const bool bonusButton = GetParam();
    StartFrom(RecordWith());
    // Rewards are checked as a difference, so the starting balance does not matter.
    const std::int64_t before = wallet->coin();
    coinIsland->mTouchObject->ev_click.Invoke();
    ASSERT_EQ(screens.coinPopups, std::vector<std::string>{"3.0K"});
    EXPECT_EQ(bonus->getCoin, 3000);
    // An open offer does not use up the island; the cooldown begins with the grant.
    EXPECT_EQ(coinIsland->currentState, State::Ready);  // until the grant
    bonusButton ? bonus->RewardBonusGet() : bonus->NormalBonusGet();
    EXPECT_EQ(coinIsland->currentState, State::Charge);
    EXPECT_FLOAT_EQ(coinIsland->timer, 600.0f);
    Frame();
    // The bonus button pays five times the drawn 3000. The number of flying icons below is 10 in
    // both cases and says nothing about the amount.
    EXPECT_EQ(wallet->coin() - before, bonusButton ? 15000 : 3000);
    EXPECT_EQ(screens.coinIcons, 10);
    EXPECT_EQ(SavedDate(1), DateStamp::FromUtcTicks(kNow));
    EXPECT_EQ(loader->saveData_loaded->coin, wallet->coin());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MiniIslandCoinGrant, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Bonus" : "Normal"); });

TEST(MiniIslandBonusDraw, CoinAndGemAmountsInSinglePrecision) {
    struct Coin {
        float rate;
        std::int64_t maxValue;
        float spread, bonusRate;
        std::int64_t coins;
    };
    // Coins are the product of the four inputs: 30 * 100 * 1.25 = 3750. A value of 0 pays nothing,
    // and 3e9 * 4e12 = 1.2e22, beyond the 64-bit range, stops at INT64_MAX instead of overflowing.
    const Coin coins[] = {
        {30.0f, 100, 1.0f, 1.0f, 3000},  {30.0f, 100, 0.75f, 1.0f, 2250}, {30.0f, 100, 1.25f, 1.0f, 3750},
        {30.0f, 0, 1.25f, 1.0f, 0},      {30.0f, 100, 1.0f, 1.2f, 3600},  {3e9f, 4'000'000'000'000, 1.0f, 1.0f, INT64_MAX},
    };
    for (const Coin& c : coins)
        EXPECT_EQ(MiniIsland_BonusManager::CoinBonus(c.rate, c.maxValue, c.spread, c.bonusRate), c.coins) << c.spread;
    // Gems are cut to whole numbers: 1.5 * 13 = 19.5 gives 19, and 1.2 * 13 = 15.6 gives 15.
    EXPECT_EQ(MiniIsland_BonusManager::GemBonus(1.5f, 13), 19);
    EXPECT_EQ(MiniIsland_BonusManager::GemBonus(1.0f, 20), 20);
    EXPECT_EQ(MiniIsland_BonusManager::GemBonus(1.2f, 13), 15);
}

TEST_F(MiniIslandScene, CoinDrawsStayWithinTheSpread) {
    StartFrom(RecordWith());
    // Lets the factor vary from 0.75 to 1.25, so the 3000 coins become 2250 to 3750, both ends
    // allowed.
    bonus->randomRate = 0.25f;
    for (int i = 0; i < 200; ++i) {
        bonus->UIActivate(1, MiniIslandBonusType::Coin, nullptr);
        EXPECT_GE(bonus->getCoin, 2250);
        EXPECT_LE(bonus->getCoin, 3750);
    }
}

TEST_F(MiniIslandScene, GemCountsAddTwiceTheHighestOpenGeneratorAndBothButtonsGiveTheSame) {
    StartFrom(RecordWith());
    ASSERT_EQ(generators->Get_ActivateGeneratorCount(), 3);
    std::set<int> seen;
    // Three open generators add 6 to a draw of 7 to 14, giving the eight counts from 13 to 20.
    // With even odds, 400 draws miss one of them with negligible probability.
    for (int i = 0; i < 400; ++i) {
        bonus->UIActivate(2, MiniIslandBonusType::Gem, nullptr);
        seen.insert(bonus->getGem);
    }
    EXPECT_EQ(*seen.begin(), 13);
    EXPECT_EQ(*seen.rbegin(), 20);
    EXPECT_EQ(seen.size(), 8u);

    for (bool bonusButton : {false, true}) {
        const std::int32_t before = wallet->gem();
        // Forced back, because the first pass leaves the island in its cooldown, where a tap is
        // ignored.
        gemIsland->currentState = State::Ready;
        gemIsland->mTouchObject->ev_click.Invoke();
        const int drawn = bonus->getGem;
        EXPECT_EQ(screens.gemPopups.back(), std::to_string(drawn));
        bonusButton ? bonus->RewardBonusGet() : bonus->NormalBonusGet();
        Frame();
        EXPECT_EQ(wallet->gem() - before, drawn);
        EXPECT_EQ(loader->saveData_loaded->gem, wallet->gem());
        EXPECT_EQ(gemIsland->currentState, State::Charge);
    }
    // The sum over both grants, one per button.
    EXPECT_EQ(screens.gemIcons, 20);
    EXPECT_EQ(SavedDate(2), DateStamp::FromUtcTicks(kNow));
}

TEST_F(MiniIslandScene, EachOfTheFourBuffPairsCanComeAndTheBonusButtonDoublesTheTime) {
    StartFrom(RecordWith());
    // Two entries in each table give four pairs; seeing all of them shows that rate and time are
    // drawn independently.
    bonus->buffRate_gate = {10, 20};
    bonus->buffTime = {30, 60};
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < 200; ++i) {
        bonus->UIActivate(3, MiniIslandBonusType::Buff_GateRate, nullptr);
        pairs.insert({bonus->pendingBuffRate_gate(), bonus->getBuffTime()});
    }
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{10, 30}, {10, 60}, {20, 30}, {20, 60}}));

    // The last offer of the loop was never granted; this tap's offer replaces it, so the grant
    // below goes to the buff island.
    buffIsland->mTouchObject->ev_click.Invoke();
    const int drawnTime = bonus->getBuffTime();
    bonus->RewardBonusGet();
    // A drawn 30 becomes 60 and a drawn 60 becomes 120. The manager's value and the island's own
    // buffTime must agree, or the buff would end at a different time than announced.
    EXPECT_EQ(bonus->getBuffTime(), 2 * drawnTime);
    EXPECT_FLOAT_EQ(buffIsland->buffTime, static_cast<float>(2 * drawnTime));
    EXPECT_EQ(buffIsland->currentState, State::BuffActivate);
}

TEST_F(MiniIslandScene, TheBuffIsPendingUntilItsGrantThenEveryGateShowsItInRedUntilItEnds) {
    StartFrom(RecordWith());
    ASSERT_EQ(gate->tmp_rate->text(), "150%");
    buffIsland->mTouchObject->ev_click.Invoke();
    ASSERT_EQ(screens.buffPopups, (std::vector<std::pair<int, int>>{{20, 30}}));
    // Drawn, not granted: a gate recomputing now keeps its base rate.
    EXPECT_EQ(bonus->getBuffRate_gate(), 0);
    gate->SetBaseRate(1.5f);
    EXPECT_FLOAT_EQ(gate->gateRate, 1.5f);

    bonus->NormalBonusGet();
    EXPECT_EQ(bonus->getBuffRate_gate(), 20);
    // The buff is added in percentage points: 1.5 + 0.20 = 1.7.
    EXPECT_FLOAT_EQ(gate->Get_Rate(), 1.7f);
    EXPECT_EQ(gate->tmp_rate->text(), "170%");
    EXPECT_EQ(gate->tmp_rate->color(), kRed);
    EXPECT_EQ(buffIsland->currentState, State::BuffActivate);
    EXPECT_TRUE(buffIsland->obj_buffActivate->activeSelf());
    EXPECT_EQ(screens.barsHandedOut, 1);
    // The date is saved at the grant, while the buff is still running, not when the cooldown
    // begins.
    EXPECT_EQ(SavedDate(3), DateStamp::FromUtcTicks(kNow));

    // 30 s of buff in quarter seconds: the bar empties; the buff ends on the first frame with time below 0.
    Frames(120, 0.25f);
    // A quarter second is exact in binary, so 120 frames use up the 30 s without a rounding error,
    // and the buff needs one more frame to fall below zero.
    EXPECT_EQ(buffIsland->currentState, State::BuffActivate);  // exactly 0 left
    EXPECT_NEAR(screens.barFills.front(), 1.0f - 0.25f / 30.0f, 1e-4f);
    EXPECT_NEAR(screens.barFills.back(), 0.0f, 1e-4f);
    Frame(0.25f);
    EXPECT_EQ(buffIsland->currentState, State::Charge);
    // The cooldown starts in full once the buff ends; the buff time is not taken off it.
    EXPECT_FLOAT_EQ(buffIsland->timer, 600.0f);
    EXPECT_EQ(screens.barsReturned, 1);
    EXPECT_FALSE(buffIsland->obj_buffActivate->activeSelf());
    // Ending the buff clears the rate and also makes the gate recompute, so its rate, text and
    // colour return without another call from the test.
    EXPECT_EQ(bonus->getBuffRate_gate(), 0);
    EXPECT_FLOAT_EQ(gate->Get_Rate(), 1.5f);
    EXPECT_EQ(gate->tmp_rate->text(), "150%");
    EXPECT_EQ(gate->tmp_rate->color(), kWhite);
}

namespace {

struct GrantCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*grant)(MiniIsland_BonusManager&);
};

class MiniIslandOneGrant : public MiniIslandScene, public ::testing::WithParamInterface<GrantCase> {};

}  // namespace

TEST_P(MiniIslandOneGrant, PerOffer) {
    StartFrom(RecordWith());
    const std::int64_t before = wallet->coin();
    coinIsland->mTouchObject->ev_click.Invoke();
    GetParam().grant(*bonus);
    Frame();
    const std::int64_t paid = wallet->coin() - before;
    // Either single payment is accepted. Two payments would show as 6000, 18000 or 30000, and as
    // 20 icons instead of 10.
    EXPECT_TRUE(paid == 3000 || paid == 15000) << paid;
    EXPECT_EQ(screens.coinIcons, 10);
    // Waiting is the state after a grant; a second button press in it pays nothing.
    EXPECT_EQ(bonus->currentState, MiniIsland_BonusManager::BonusState::Waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MiniIslandOneGrant,
    ::testing::Values(GrantCase{"TwoNormal", [](MiniIsland_BonusManager& b) { b.NormalBonusGet(); b.NormalBonusGet(); }},
                      GrantCase{"NormalThenBonus", [](MiniIsland_BonusManager& b) { b.NormalBonusGet(); b.RewardBonusGet(); }},
                      GrantCase{"BonusThenNormal", [](MiniIsland_BonusManager& b) { b.RewardBonusGet(); b.NormalBonusGet(); }},
                      GrantCase{"TwoBonus", [](MiniIsland_BonusManager& b) { b.RewardBonusGet(); b.RewardBonusGet(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniIslandScene, ABallValueOfferOpensNothingGrantsNothingAndStillSavesItsDate) {
    StartFrom(RecordWith());
    int calls = 0;
    bonus->UIActivate(4, MiniIslandBonusType::Buff_BallValue, [&] { ++calls; });
    EXPECT_EQ(screens.Popups(), 0);
    // Although no popup opens, the offer counts as active, which is why the button call below is
    // accepted.
    EXPECT_EQ(bonus->currentState, MiniIsland_BonusManager::BonusState::BonusUIActive);
    const std::int64_t coins = wallet->coin();
    const std::int32_t gems = wallet->gem();
    bonus->NormalBonusGet();
    Frame();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(wallet->coin(), coins);
    EXPECT_EQ(wallet->gem(), gems);
    EXPECT_EQ(bonus->getBuffRate_gate(), 0);
    // The date is stored under the index given to UIActivate, even though the scene has no
    // mini-island 4.
    EXPECT_EQ(SavedDate(4), DateStamp::FromUtcTicks(kNow));
}

TEST_F(MiniIslandScene, AnEmptyBuffTableIsAnErrorAndOffersNothing) {
    StartFrom(RecordWith());
    // The rate table keeps its entry; one empty table is enough to refuse the offer.
    bonus->buffTime.clear();
    engine::LogCapture log;
    buffIsland->mTouchObject->ev_click.Invoke();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(screens.Popups(), 0);
    EXPECT_EQ(bonus->currentState, MiniIsland_BonusManager::BonusState::SettingNow);
    // The island stays Ready and does not lose a cooldown to an offer that never opened.
    EXPECT_EQ(buffIsland->currentState, State::Ready);
}

TEST_F(MiniIslandScene, APlainMiniIslandRestartsItsCooldownOnATapWhenReady) {
    MiniIslandBase* plain = nullptr;
    // Calls Start directly, because StartFrom would add the three special kinds; coinIsland,
    // gemIsland, buffIsland and gate therefore stay null here.
    Start(
        [&](engine::Scene& s) {
            bonus = &s.CreateObject("BonusManager").AddComponent<MiniIsland_BonusManager>();
            plain = &AddMini<MiniIslandBase>(s, 1, 45.0f);
        },
        SaveDataJson::ToText(RecordWith()));
    Frame();
    ASSERT_EQ(plain->currentState, State::Ready);
    plain->mTouchObject->ev_click.Invoke();
    // The base class makes no offer: the tap alone starts the cooldown, without a grant from the
    // manager.
    EXPECT_EQ(plain->currentState, State::Charge);
    EXPECT_FLOAT_EQ(plain->timer, 45.0f);
    EXPECT_EQ(screens.Popups(), 0);
}
