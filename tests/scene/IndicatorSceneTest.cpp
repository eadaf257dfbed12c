// The indicators over the play field and the locked camera in the real main scene: bar gauges that stay with
// their holders while the camera is away, indicators kept clear of the header, and the island tabs framing
// their islands above the enhancement menu.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "SceneTestKit.h"
#include "engine/app/GameHost.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiToggle.h"
#include "field/CameraManager.h"
#include "field/IslandManager.h"
#include "field/MiniIslandCont_3.h"
#include "field/MiniIsland_BonusManager.h"
#include "progression/SpecialOfferManager.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/hud/UI_Futter.h"
#include "ui/hud/UI_Header.h"
#include "ui/indicators/UI_CircleTimer.h"
#include "ui/indicators/UI_PoolManager.h"
#include "ui/indicators/UI_TextTimer.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_PopUp_Bonus.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

using scenetest::Levels;
using scenetest::Record;
using scenetest::TempStore;

constexpr float kFrame = 1.0f / 45.0f;
constexpr float kCameraSettle = 1.5f;  // game time a camera move takes to come to rest

class IndicatorSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Reset();
        engine::UiEventSystem::Reset();
        engine::Random::Seed(11);
        engine::WallClock::Install(
            std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2026, 6, 1, 12, 0, 0)));
    }
    void TearDown() override {
        host.reset();
        engine::StoreWriter::WaitUntilIdle();
        engine::WallClock::Install(nullptr);
        engine::Screen::SetSize(1080, 1920);
    }

    // A new game on a fresh store with islands 1 to `openIslands` open, past its start-up.
    void StartGame(int openIslands) {
        host.reset();
        store.reset();
        store = std::make_unique<TempStore>();
        store->Put(Record(openIslands, 1, Levels{}));
        host = std::make_unique<engine::GameHost>();
        host->runtime().SetWaitForWorkers(true);
        host->Load(scene::BuildMainScene);
        Play(3.0f);
    }
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) host->runtime().Step(kFrame);
    }
    static void LockCameraOn(glm::vec3 at) { CameraManager::Inst()->CameraTargetToIsland(at); }
    static glm::vec3 IslandAt(int n) { return IslandManager::Inst()->Get_islandPosition(n); }

    // The in-use bar gauge that follows `target`, if any.
    static UI_CircleTimer* BarOn(const engine::SceneObject& target) {
        for (const auto& bar : UI_PoolManager::Inst()->pool_gauge_bar)
            if (bar && bar->object().activeSelf() && bar->target.get() == &target) return bar.get();
        return nullptr;
    }
    static UI_TextTimer* CountdownOn(const engine::SceneObject& target) {
        for (const auto& text : UI_PoolManager::Inst()->pool_textTimer)
            if (text && text->object().activeSelf() && text->target.get() == &target) return text.get();
        return nullptr;
    }
    // The lower and upper screen y of a UI rectangle.
    static std::array<float, 2> Span(const engine::UiRect& rect) {
        engine::UiCanvas::LayoutAll();
        const auto corners = rect.WorldCorners();
        return {corners[0].y, corners[1].y};
    }
    static float HeaderBottom() { return Span(*UI_Manager::Inst()->mUI_Header->object().GetComponent<engine::UiRect>())[0]; }
    static float FooterTop() { return Span(*UI_Manager::Inst()->mUI_Futter->object().GetComponent<engine::UiRect>())[1]; }
    static glm::vec3 OnScreen(glm::vec3 world) { return engine::Camera::Main()->WorldToScreenPoint(world); }

    std::unique_ptr<TempStore> store;
    std::unique_ptr<engine::GameHost> host;
};

// A holder of a bar gauge for its whole run: how to start it, what the bar follows and the share it shows.
struct BarHolder {
    const char* name;
    std::function<engine::SceneObject&()> start;
    std::function<float()> shareLeft;
};

// The gate-rate buff of island 3's mini-island, granted with the popup's normal button.
engine::SceneObject& GrantTheGateRateBuff() {
    auto* mini = dynamic_cast<MiniIslandCont_3*>(IslandManager::Inst()->Get_MiniIslandBase(3));
    EXPECT_NE(mini, nullptr);
    EXPECT_EQ(mini->currentState, MiniIslandBase::state::Ready);
    mini->ClickCallback();
    MiniIsland_BonusManager::Inst()->NormalBonusGet();
    UI_Manager::Inst()->mUI_PopUp_Bonus->Close();
    EXPECT_EQ(mini->currentState, MiniIslandBase::state::BuffActivate);
    return mini->object();
}

// A generator offer, claimed as the reward gate would.
engine::SceneObject& ClaimAGeneratorOffer() {
    SpecialOfferManager* offers = SpecialOfferManager::Inst();
    for (int tries = 0; tries < 100 && offers->selectType != SpecialOfferType::Generator; ++tries) offers->Init();
    EXPECT_EQ(offers->selectType, SpecialOfferType::Generator);
    offers->OfferClaim();
    EXPECT_EQ(offers->currentState(), SpecialOfferManager::OfferState::OfferActivate);
    return offers->ballGenerator_SPoffer->object();
}

}  // namespace

// The bar goes past the screen edge while the camera looks at island 5, and is there again, following its
// holder and showing the share left, when the camera comes back.
TEST_F(IndicatorSceneTest, BarGaugesStayWithTheirHoldersWhileTheCameraIsAway) {
    const BarHolder holders[] = {
        {"gate-rate buff", GrantTheGateRateBuff,
         [] { return dynamic_cast<MiniIslandCont_3*>(IslandManager::Inst()->Get_MiniIslandBase(3))->restTimeRate; }},
        {"special offer", ClaimAGeneratorOffer, [] { return SpecialOfferManager::Inst()->lifeTimeRate; }},
    };
    for (const BarHolder& holder : holders) {
        SCOPED_TRACE(holder.name);
        StartGame(3);
        engine::SceneObject& target = holder.start();
        Play(0.5f);
        UI_CircleTimer* bar = BarOn(target);
        ASSERT_NE(bar, nullptr);

        LockCameraOn(IslandAt(5));
        Play(3.0f);
        ASSERT_EQ(BarOn(target), bar);
        const UI_PoolManager& pool = *UI_PoolManager::Inst();
        const glm::vec3 away = bar->transform().position();
        EXPECT_TRUE(away.x < pool.screenOut_min_w() || away.x > pool.screenOut_max_w() || away.y < pool.screenOut_min_h() ||
                    away.y > pool.screenOut_max_h())
            << away.x << ", " << away.y;

        LockCameraOn(target.transform().position());
        Play(kCameraSettle);
        ASSERT_EQ(BarOn(target), bar);
        const glm::vec3 back = bar->transform().position();
        EXPECT_GT(back.x, 0.0f);
        EXPECT_LT(back.x, 1080.0f);
        EXPECT_GT(back.y, FooterTop());
        EXPECT_LT(back.y, HeaderBottom());
        const float share = holder.shareLeft();
        EXPECT_GT(share, 0.0f);
        EXPECT_LT(share, 0.99f);
        EXPECT_NEAR(bar->image_gauge->fillAmount(), share, 0.01f);
    }
}

// With the camera on its island, as the island tab puts it, a mini-island sits near the top of the screen: its
// countdown (mini-island 2, charging) and its buff bar (mini-island 3) would reach into the header at their
// offset; they are kept just below it, and above the footer.
TEST_F(IndicatorSceneTest, AnIndicatorNearTheTopIsKeptBelowTheHeader) {
    struct Case {
        const char* name;
        int mini;
        std::function<const UI_Gauge*(MiniIslandBase&)> start;
    };
    const Case cases[] = {
        {"countdown", 2,
         [](MiniIslandBase& m) -> const UI_Gauge* {
             m.SetState(MiniIslandBase::state::Charge);
             return CountdownOn(m.object());
         }},
        {"buff bar", 3, [](MiniIslandBase&) -> const UI_Gauge* { return BarOn(GrantTheGateRateBuff()); }},
    };
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1080, 1920}, Size{540, 960}, Size{360, 640}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << size.width << "x" << size.height);
            engine::Screen::SetSize(size.width, size.height);
            StartGame(4);
            MiniIslandBase& mini = *IslandManager::Inst()->Get_MiniIslandBase(c.mini);
            const UI_Gauge* indicator = c.start(mini);
            ASSERT_NE(indicator, nullptr);
            LockCameraOn(IslandAt(c.mini));
            Play(kCameraSettle);

            const glm::vec3 target = OnScreen(mini.transform().position());
            ASSERT_GT(target.z, 0.0f);
            ASSERT_GT(target.y, 0.0f);
            ASSERT_LT(target.y, static_cast<float>(size.height));
            const float zoom = CameraManager::Inst()->zoomRate_forUI();
            const std::array<float, 2> span = Span(*indicator->object().GetComponent<engine::UiRect>());
            const float halfHeight = (span[1] - span[0]) * 0.5f;
            // Where the offset alone would put it: into the header.
            ASSERT_GT(target.y + zoom * indicator->offset.y + halfHeight, HeaderBottom());
            EXPECT_LE(span[1], HeaderBottom() + 0.5f);
            EXPECT_GE(span[0], FooterTop() - 0.5f);
            EXPECT_NEAR(indicator->transform().position().x, target.x + zoom * indicator->offset.x, 0.5f);
        }
    }
}

// Opening the Islands menu frames island 1 in the field left above its sheet; each other tab frames its island.
TEST_F(IndicatorSceneTest, EachIslandTabFramesItsIslandAboveTheMenu) {
    StartGame(5);
    UI_Manager::Inst()->mUI_Futter->OnClick_OpenIsland();
    UI_EnhanceMenu_Island& menu = *UI_Manager::Inst()->mUI_EnhanceMenu_Island;
    Play(1.0f);  // the sheet has slid in
    const float sheetTop = Span(*menu.CG_target->object().GetComponent<engine::UiRect>())[1];
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        if (n > 1) menu.toggles[static_cast<std::size_t>(n - 1)]->toggle->SetIsOn(true);
        EXPECT_EQ(menu.shownIndex(), n);
        Play(kCameraSettle);
        EXPECT_EQ(CameraManager::Inst()->currentState, CameraManager::CameraState::Locked);
        const glm::vec3 island = OnScreen(IslandAt(n));
        EXPECT_GT(island.z, 0.0f);
        EXPECT_GT(island.x, 0.0f);
        EXPECT_LT(island.x, 1080.0f);
        EXPECT_GT(island.y, sheetTop);
        EXPECT_LT(island.y, HeaderBottom());
    }
    menu.Close();
    EXPECT_EQ(CameraManager::Inst()->currentState, CameraManager::CameraState::Free);
}
