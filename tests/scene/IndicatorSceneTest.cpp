// The indicators over the play field and the locked camera in the real main scene: indicators that take no
// taps, bar gauges that stay with their holders while the camera is away, coin texts after the window
// widens, indicators kept clear of the header's widgets, and the island tabs framing their islands above the
// enhancement menu.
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
#include "engine/uikit/UiArea.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiToggle.h"
#include "field/BallGeneratorManager.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/GateCont.h"
#include "field/IslandCont.h"
#include "field/IslandManager.h"
#include "field/MiniIslandCont_3.h"
#include "field/MiniIsland_BonusManager.h"
#include "field/TouchObject.h"
#include "progression/SpecialOfferManager.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/hud/UI_Futter.h"
#include "ui/hud/UI_Header.h"
#include "ui/indicators/UI_CircleTimer.h"
#include "ui/indicators/UI_GetResourceMove.h"
#include "ui/indicators/UI_PoolManager.h"
#include "ui/indicators/UI_TextCoinGet.h"
#include "ui/indicators/UI_TextTimer.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_PopUp_Bonus.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

using scenetest::Levels;
using scenetest::Record;
using scenetest::TempStore;

constexpr float kCameraSettle = 1.5f;  // game time a camera move takes to come to rest

class IndicatorSceneTest : public scenetest::HostedSceneTest {
protected:
    IndicatorSceneTest() : HostedSceneTest(11) {}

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
    // The screen rectangle of a UI element.
    static engine::UiArea Area(const engine::UiRect& rect) {
        engine::UiCanvas::LayoutAll();
        const auto corners = rect.WorldCorners();
        return {glm::vec2(corners[0]), glm::vec2(corners[2])};
    }
    // Where an indicator's offset alone puts it: over its projected target, the offset in reference units
    // scaled to the screen and by the zoom.
    static glm::vec2 OffsetPlace(const UI_Gauge& indicator) {
        const float units = indicator.object().parent()->transform().lossyScale().x;
        return glm::vec2(OnScreen(indicator.target->transform().position())) +
               CameraManager::Inst()->zoomRate_forUI() * units * glm::vec2(indicator.offset);
    }
    static bool OverlapsAHeaderWidget(const engine::UiArea& a) {
        for (const engine::UiArea& widget : UI_PoolManager::Inst()->Get_HeaderWidgetAreas())
            if (a.Overlaps(widget)) return true;
        return false;
    }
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

// Indicators show things and take no taps: a drag and a tap that start on one reach the field as on open
// field. Each kind is put over mini-island 1; the drag pans the free camera by the whole 150 px, the tap
// reaches the mini-island.
TEST_F(IndicatorSceneTest, DragsAndTapsThatStartOnAnIndicatorReachTheField) {
    struct Kind {
        const char* name;
        // Shows an indicator of the kind over `target`; the flying icons are held there by the test.
        std::function<UI_Gauge*(UI_PoolManager&, engine::Transform&)> follow;
        std::function<engine::SceneObject*(UI_PoolManager&)> icon;
    };
    const Kind kinds[] = {
        {"open field", nullptr, nullptr},
        {"spawn gauge", [](UI_PoolManager& p, engine::Transform& t) -> UI_Gauge* { return p.Set_Gauge(t, glm::vec3(0.0f)); }, nullptr},
        {"bar gauge", [](UI_PoolManager& p, engine::Transform& t) -> UI_Gauge* { return p.Set_Gauge_Bar(t, glm::vec3(0.0f)); }, nullptr},
        {"countdown",
         [](UI_PoolManager& p, engine::Transform& t) -> UI_Gauge* {
             UI_TextTimer* text = p.Set_TextTimer(t, glm::vec3(0.0f));
             text->SetTimeText("03 : 56");
             return text;
         },
         nullptr},
        {"coin text",
         [](UI_PoolManager& p, engine::Transform& t) -> UI_Gauge* {
             UI_TextCoinGet* text = p.Set_TextCoinGet(t);
             text->SetText("+12.6K", glm::vec4(1.0f));
             return text;
         },
         nullptr},
        {"flying coin", nullptr,
         [](UI_PoolManager& p) {
             p.Set_GetItemIcon_Coin(1);
             return &p.pool_moveItemCont_coin.back()->object();
         }},
        {"flying gem", nullptr,
         [](UI_PoolManager& p) {
             p.Set_GetItemIcon_Gem(1);
             return &p.pool_moveItemCont_gem.back()->object();
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        StartGame(1);
        UI_PoolManager& pool = *UI_PoolManager::Inst();
        MiniIslandBase& mini = *IslandManager::Inst()->Get_MiniIslandBase(1);
        int taps = 0;
        mini.mTouchObject->ev_click.AddListener([&taps] { ++taps; });
        const glm::vec2 at(OnScreen(mini.transform().position()));
        engine::SceneObject* shown = nullptr;
        // One frame; the flying icons are shown and held over the mini-island.
        const auto step = [&] {
            if (kind.icon) {
                shown->SetActive(true);
                shown->transform().SetPosition(glm::vec3(at, 0.0f));
            }
            host->runtime().Step(kFrame);
        };
        // An indicator of the kind over the mini-island.
        const auto show = [&] {
            if (kind.follow) shown = &kind.follow(pool, mini.transform())->object();
            if (kind.icon) shown = kind.icon(pool);
            step();
            step();
            if (!shown) return;
            ASSERT_TRUE(shown->activeInHierarchy());
            ASSERT_TRUE(shown->GetComponent<engine::UiRect>()->ContainsScreenPoint(at));
        };
        show();

        CameraTargetCont& target = *CameraManager::Inst()->freeMoveTargetCont;
        const glm::vec3 from = target.transform().localPosition();
        engine::Input::Press(at);
        step();
        for (int i = 1; i <= 10; ++i) {
            engine::Input::Move(at + glm::vec2(15.0f * static_cast<float>(i), 0.0f));
            step();
        }
        engine::Input::Release(at + glm::vec2(150.0f, 0.0f));
        step();
        step();
        EXPECT_NEAR(target.transform().localPosition().x - from.x, -0.2f * target.moveSpeed * 150.0f, 1e-3f);
        EXPECT_NEAR(target.transform().localPosition().z, from.z, 1e-4f);

        // The camera back, so the mini-island is under the indicator again.
        target.SetPosition(from);
        Play(kCameraSettle);
        const glm::vec2 again(OnScreen(mini.transform().position()));
        ASSERT_NEAR(again.x, at.x, 1.0f);
        ASSERT_NEAR(again.y, at.y, 1.0f);
        show();
        engine::Input::Press(at);
        step();
        engine::Input::Release(at);
        step();
        EXPECT_EQ(taps, 1);
    }
}

// The window widens from 540x960 to 2048x1536 during play: the pool reads its off-screen bounds again, so
// a coin text over a gate near the right edge, far beyond the narrow window's bounds, shows and floats.
TEST_F(IndicatorSceneTest, AfterTheWindowWidensCoinTextsShowOverAGateAtTheRightEdge) {
    engine::Screen::SetSize(540, 960);
    StartGame(1);
    engine::Screen::SetSize(2048, 1536);
    // Island 1 to the right of the screen's middle.
    LockCameraOn(IslandAt(1) - glm::vec3(24.0f, 0.0f, 0.0f));
    Play(kCameraSettle);
    const UI_PoolManager& pool = *UI_PoolManager::Inst();
    EXPECT_EQ(pool.screenOut_max_w(), 2148.0f);
    EXPECT_EQ(pool.screenOut_max_h(), 1636.0f);
    GateCont& gate = *IslandManager::Inst()->islandConts[0]->gateConts[0];
    const glm::vec3 at = OnScreen(gate.transform().position());
    ASSERT_GT(at.x, 1600.0f);
    ASSERT_LT(at.x, 2048.0f);
    UI_TextCoinGet* text = UI_PoolManager::Inst()->Set_TextCoinGet(gate.transform());
    text->SetText("+210", glm::vec4(1.0f));
    Play(0.5f);
    EXPECT_TRUE(text->object().activeSelf());
    EXPECT_EQ(text->target.get(), &gate.object());
    EXPECT_GT(text->transform().position().x, 1600.0f);
}

// With the camera on its island, as the island tab puts it, a mini-island sits near the top of the screen: its
// countdown (mini-island 2, charging) and its buff bar (mini-island 3) would reach into a widget of the header
// at their offset; they are moved down just clear of the header's widgets, and stay above the footer.
TEST_F(IndicatorSceneTest, AnIndicatorNearTheTopIsKeptClearOfTheHeadersWidgets) {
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
            // Nearer the top than the island tab puts it, so that the offset reaches into the header.
            LockCameraOn(IslandAt(c.mini) - glm::vec3(0.0f, 0.0f, 3.0f));
            Play(kCameraSettle);

            const glm::vec3 target = OnScreen(mini.transform().position());
            ASSERT_GT(target.z, 0.0f);
            ASSERT_GT(target.y, 0.0f);
            ASSERT_LT(target.y, static_cast<float>(size.height));
            const engine::UiArea now = Area(*indicator->object().GetComponent<engine::UiRect>());
            // Where the offset alone would put it: into a widget of the header.
            const glm::vec2 shift = OffsetPlace(*indicator) - now.center();
            ASSERT_TRUE(OverlapsAHeaderWidget({now.min + shift, now.max + shift}));
            EXPECT_FALSE(OverlapsAHeaderWidget(now));
            EXPECT_GE(now.min.y, FooterTop() - 0.5f);
            EXPECT_NEAR(shift.x, 0.0f, 0.5f);
            EXPECT_GT(shift.y, 0.0f);
        }
    }
}

// In landscape the header's widgets stand in its corners: a spawn gauge whose generator stands in the empty
// middle of the header's band stays on its generator; in portrait the gauges that would cover a widget are
// moved clear of it.
TEST_F(IndicatorSceneTest, SpawnGaugesKeepClearOfTheHeadersWidgetsNotOfItsBand) {
    struct Size {
        int width, height;
        bool landscape;
    };
    for (const Size size : {Size{1280, 720, true}, Size{2048, 1536, true}, Size{360, 640, false}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        engine::Screen::SetSize(size.width, size.height);
        store.reset();
        store = std::make_unique<TempStore>();
        store->Put(Record(1, 5, Levels{}));
        host.reset();
        host = std::make_unique<engine::GameHost>();
        host->runtime().SetWaitForWorkers(true);
        host->Load(scene::BuildMainScene);
        Play(3.0f);
        // The camera a little above island 1, so that the generator row stands in the header's band.
        LockCameraOn(IslandAt(1) + glm::vec3(0.0f, 0.0f, 8.0f));
        Play(kCameraSettle);
        int inBand = 0;
        for (const auto& gauge : UI_PoolManager::Inst()->pool_gauge_circle) {
            if (!gauge || !gauge->object().activeSelf()) continue;
            const glm::vec3 generator = OnScreen(gauge->target->transform().position());
            const engine::UiArea now = Area(*gauge->object().GetComponent<engine::UiRect>());
            EXPECT_FALSE(OverlapsAHeaderWidget(now)) << generator.x;
            if (generator.y < HeaderBottom()) continue;
            ++inBand;
            if (size.landscape) {
                EXPECT_NEAR(gauge->transform().position().x, OffsetPlace(*gauge).x, 0.5f);
                EXPECT_NEAR(gauge->transform().position().y, OffsetPlace(*gauge).y, 0.5f);
            }
        }
        EXPECT_EQ(inBand, 5);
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
