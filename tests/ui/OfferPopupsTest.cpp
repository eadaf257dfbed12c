// The special-offer and offline-earnings popups as the main scene builds them.
#include <gtest/gtest.h>

#include <string>

#include "UiSceneFixture.h"
#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "engine/uikit/UiIcons.h"
#include "progression/SpecialOfferManager.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/BuildOfflineEarning.h"
#include "ui/popups/BuildSpecialOffer.h"
#include "ui/popups/UI_OfflineEarning.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

// Looks at the parent of the text, because a whole line is switched on or off together with its
// label. Only the parent's own flag counts, not that of the objects above it.
bool Shown(const engine::Ref<engine::UiText>& text) { return text->object().parent()->activeSelf(); }

class OfferPopupsTest : public UiSceneFixture {
protected:
    // The popups are built before the managers, all in one scene, and the single step afterwards
    // gives the new components a frame before a test calls them.
    void SetUp() override {
        Build([this](engine::SceneObject& canvasRoot) {
            UI_Manager& registry = canvasRoot.scene().CreateObject("UI_Manager").AddComponent<UI_Manager>();
            offer = &BuildSpecialOffer(canvasRoot, &registry);
            offline = &BuildOfflineEarning(canvasRoot, &registry);
            engine::SceneObject& managers = canvasRoot.scene().CreateObject("Managers");
            managers.AddComponent<Admob_Interstitial>();
            gate = &managers.AddComponent<Admob_Reward>();
            offers = &managers.AddComponent<SpecialOfferManager>();
            // Each list holds a single entry, so a choice from it can give only that value.
            offers->ballValueRates = {2.0f};
            offers->generateDurations = {1.0f};
            offers->gateRates = {2.0f};
            offers->lifeTimes = {30};
            offers->offerDuration = 60;
        });
        Step(0.02f);
    }

    UI_SpecialOffer* offer = nullptr;
    UI_OfflineEarning* offline = nullptr;
    Admob_Reward* gate = nullptr;
    SpecialOfferManager* offers = nullptr;
};

// One table row: the arguments for Init, then the texts expected for them. Fields that the row's
// kind does not use hold -1 or an empty string.
struct OfferText {
    const char* name;
    SpecialOfferType type;
    std::int64_t ballValue;
    float duration, gateRate;
    const char* valueText;
    const char* durationText;
    const char* rateText;
};

// A class of its own for the parameters, so that the plain OfferPopupsTest cases run once and not
// once per table row.
class SpecialOfferTextTest : public OfferPopupsTest, public ::testing::WithParamInterface<OfferText> {};

}  // namespace

TEST_P(SpecialOfferTextTest, ShowsTheLinesOfItsKind) {
    const OfferText& c = GetParam();
    offer->Init(c.type, c.ballValue, c.duration, c.gateRate, 45);
    // The kind alone decides which lines are expected: ball value and duration for a generator,
    // the rate for a gate.
    const bool generator = c.type == SpecialOfferType::Generator;
    EXPECT_TRUE(offer->object().activeSelf());
    EXPECT_EQ(offer->icon->sprite, engine::UiIcons::Get(generator ? engine::UiIcon::Generator : engine::UiIcon::Gate));
    EXPECT_EQ(Shown(offer->tmp_ballValue), generator);
    EXPECT_EQ(Shown(offer->tmp_duration), generator);
    EXPECT_EQ(Shown(offer->tmp_gateRate), !generator);
    // Only the lines on show are compared, so the empty strings a row holds for the other kind are
    // never read.
    if (generator) {
        EXPECT_EQ(offer->tmp_ballValue->text(), c.valueText);
        EXPECT_EQ(offer->tmp_duration->text(), c.durationText);
    } else {
        EXPECT_EQ(offer->tmp_gateRate->text(), c.rateText);
    }
    EXPECT_EQ(offer->tmp_lifeTime->text(), "45");
}

// Amounts are shortened (12345 to 12.3K), durations get two decimals (2.5 to 2.50s) and rates
// become whole percents (0.333 to 33%). The row with ball value 0 makes sure that zero is shown as
// an amount and does not hide the line.
INSTANTIATE_TEST_SUITE_P(
    Offers, SpecialOfferTextTest,
    ::testing::Values(OfferText{"Generator", SpecialOfferType::Generator, 12345, 2.5f, -1.0f, "12.3K", "2.50s", ""},
                      OfferText{"GeneratorOfValueZero", SpecialOfferType::Generator, 0, 0.8f, -1.0f, "0", "0.80s", ""},
                      OfferText{"Gate150", SpecialOfferType::Gate, -1, -1.0f, 1.5f, "", "", "150%"},
                      OfferText{"Gate33", SpecialOfferType::Gate, -1, -1.0f, 0.333f, "", "", "33%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferPopupsTest, ClaimClosesAtOnceAndTheOfferStartsAtTheGatesStep) {
    offers->Init();
    // Moves the timer to the end of the wait, so that the next step makes the offer ready without
    // stepping through the whole time.
    offers->timer = offers->setOfferDuration;
    Step(0.02f);
    ASSERT_EQ(offers->currentState(), SpecialOfferManager::OfferState::Ready);
    ASSERT_TRUE(offer->object().activeSelf());
    offer->OnClick_Claim();
    EXPECT_FALSE(offer->object().activeSelf());
    // The click only marks the reward as earned. The state is still Ready here and changes in the
    // next step, so code that relies on an active offer cannot run straight after the click.
    EXPECT_TRUE(gate->isRewardGet);
    EXPECT_EQ(offers->currentState(), SpecialOfferManager::OfferState::Ready);
    Step(0.02f);
    EXPECT_EQ(offers->currentState(), SpecialOfferManager::OfferState::OfferActivate);
}

// Unlike a claim, a refusal takes effect within the click: no step runs before the checks, and
// both the Charging state and the timer at 0 are already expected.
TEST_F(OfferPopupsTest, CloseRefusesTheOfferAndStartsANewCycle) {
    offers->Init();
    offers->timer = offers->setOfferDuration;
    Step(0.02f);
    ASSERT_TRUE(offer->object().activeSelf());
    offer->OnClick_Close();
    EXPECT_FALSE(offer->object().activeSelf());
    EXPECT_EQ(offers->currentState(), SpecialOfferManager::OfferState::Charging);
    EXPECT_EQ(offers->timer, 0.0f);
}

TEST_F(OfferPopupsTest, OfflineEarningsShowTheAmountAndTheHoursAndStayOpenForTheGate) {
    offline->Initialize("1.2K", "3h / 5h", 0.6f);
    EXPECT_TRUE(offline->object().activeSelf());
    EXPECT_EQ(offline->tmp_getCoin->text(), "1.2K");
    EXPECT_EQ(offline->tmp_hour->text(), "3h / 5h");
    EXPECT_FLOAT_EQ(offline->slider_progress->value(), 0.6f);
    // The slider only displays the share of the hours, so the player must not be able to drag it.
    EXPECT_FALSE(offline->slider_progress->interactable());
    // Here the popup outlasts the click and closes in the step that follows, whereas the special
    // offer closes inside its own click.
    offline->ClickCallBack_GoAD();
    EXPECT_TRUE(offline->object().activeSelf());
    Step(0.02f);
    EXPECT_FALSE(offline->object().activeSelf());
}
