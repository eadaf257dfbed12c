/*
 * Exercises the pool that hands out gauges, coin texts and flying icons, and the indicators' own
 * behaviour once handed out. The fixture builds a camera, a world target, a counter and small
 * templates, then runs one frame so that the pool has filled itself. Tests take indicators from
 * the pool directly or through the field hooks, step time, and look at position, visibility and
 * pool size. A returned indicator stays in its pool vector and is taken again later, so pointers
 * kept by a test remain comparable.
 */
#include <gtest/gtest.h>

#include <set>

#include "UiSceneFixture.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "field/CameraManager.h"
#include "field/FieldHooks.h"
#include "ui/indicators/UI_CircleTimer.h"
#include "ui/indicators/UI_GetResourceMove.h"
#include "ui/indicators/UI_PoolManager.h"
#include "ui/indicators/UI_TextCoinGet.h"
#include "ui/indicators/UI_TextTimer.h"

namespace {

using engine::SceneObject;

constexpr float kFrame = 1.0f / 45.0f;

// A fill gauge template: an image with a fill and the timer.
engine::ObjectTemplate GaugeTemplate(bool offScreenReturn) {
    // The flag is captured by value because the template is stored in the pool and run long after
    // this function has returned.
    return [offScreenReturn](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(glm::vec2(0.5f), glm::vec2(80.0f));
        engine::UiImage& image = root.AddComponent<engine::UiImage>();
        image.fillMethod = engine::UiFillMethod::Radial360;
        UI_CircleTimer& timer = root.AddComponent<UI_CircleTimer>();
        timer.image_gauge = &image;
        timer.ToOFF_atScreenOut = offScreenReturn;
    };
}

// The text is a child of the root, so it can move on its own while the root follows the target.
engine::ObjectTemplate CoinTextTemplate() {
    return [](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(glm::vec2(0.5f), glm::vec2(300.0f, 80.0f));
        engine::UiText& text = engine::UiFactory::Text(root, "Text", glm::vec2(300.0f, 80.0f), "", 60.0f);
        UI_TextCoinGet& coin = root.AddComponent<UI_TextCoinGet>();
        coin.tmp_getCoin = &text;
        coin.ToOFF_atScreenOut = true;
    };
}

// Makes flying icons with a linear half-second flight. The two parameters set how long an icon may
// wait before it appears and whether it disappears on arrival; the burst tests choose opposite
// values for them.
engine::ObjectTemplate IconTemplate(float waitRange, bool hideOnArrival) {
    return [=](SceneObject& root) {
        root.AddComponent<engine::UiRect>().Place(glm::vec2(0.5f), glm::vec2(60.0f));
        UI_GetResourceMove& mover = root.AddComponent<UI_GetResourceMove>();
        mover.image_icon = &root.AddComponent<engine::UiImage>();
        mover.duration = 0.5f;
        mover.setEase = engine::Ease::Linear;
        // Icons start scattered by at most 100 units on each axis around their parent's origin.
        mover.positionRange = 100.0f;
        mover.waitActiveRange = waitRange;
        mover.isMoveEndNotActive = hideOnArrival;
    };
}

// Holds a scene with one pool and one world target. Nothing exists until a test calls MakePool,
// which lets each test pick its own icon settings.
class PoolTest : public UiSceneFixture {
protected:
    void MakePool(float iconWait = 0.3f, bool hideOnArrival = true) {
        Build([&](SceneObject& root) {
            SceneObject& cam = runtime.scene().CreateObject("Camera");
            cam.SetTag(engine::Camera::kMainTag);
            cam.AddComponent<engine::Camera>();
            // The pool's indicators scale their offset by this manager's zoom rate, so the scene
            // needs one even where the zoom isn't tested.
            cameraManager = &runtime.scene().CreateObject("CameraManager").AddComponent<CameraManager>();
            target = &runtime.scene().CreateObject("Target");
            target->transform().SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));  // the screen's centre
            engine::UiRect& layer = engine::UiFactory::Node(root, "Layer");
            layer.Stretch();
            engine::UiRect& counter = engine::UiFactory::Node(root, "CoinCounter");
            counter.Place(glm::vec2(0.0f, 1.0f), glm::vec2(200.0f, 80.0f), glm::vec2(150.0f, -80.0f));
            pool = &runtime.scene().CreateObject("Pool").AddComponent<UI_PoolManager>();
            pool->parent_getItemIcon = &layer.object();
            // The two gauge kinds differ in the off-screen flag on purpose: the circle stays in
            // use outside the screen and the bar goes back to the pool.
            pool->pf_circleGauge = GaugeTemplate(false);
            pool->pf_barGauge = GaugeTemplate(true);
            pool->pf_TextTimer = [](SceneObject& r) {
                r.AddComponent<engine::UiRect>();
                UI_TextTimer& t = r.AddComponent<UI_TextTimer>();
                t.tmp_timer = &r.AddComponent<engine::UiText>();
            };
            pool->pf_getCoinText = CoinTextTemplate();
            pool->pf_moveIcon_Coin = IconTemplate(iconWait, hideOnArrival);
            pool->pf_moveIcon_Gem = IconTemplate(iconWait, hideOnArrival);
            pool->target_coin = &counter.object();
            pool->target_gem = &counter.object();
            // Index 2 is listed twice, green and then blue, to show that the first entry wins.
            pool->textColorDatas = {{1, {1.0f, 0.0f, 0.0f, 1.0f}}, {2, {0.0f, 1.0f, 0.0f, 1.0f}}, {2, {0.0f, 0.0f, 1.0f, 1.0f}}};
        });
        // The coin texts and the screen bounds are checked after this frame, so tests must not use
        // the pool before it.
        Step(kFrame);  // the pool's first frame
    }
    // On this canvas a world position equals screen pixels: the target at the screen's centre is
    // expected at (540, 960).
    static glm::vec2 Screen2(const engine::Component& c) { return glm::vec2(c.transform().position()); }

    UI_PoolManager* pool = nullptr;
    CameraManager* cameraManager = nullptr;
    SceneObject* target = nullptr;
};

// The bounds lie 100 units outside a 1080 by 1920 screen: -100 to 1180 across and -100 to 2020 up.
TEST_F(PoolTest, FirstFrameMakesFiftyFreeCoinTextsAndTheBounds) {
    MakePool();
    ASSERT_EQ(pool->pool_textCoinGet.size(), 50u);
    for (const auto& t : pool->pool_textCoinGet) EXPECT_FALSE(t->object().activeSelf());
    EXPECT_EQ(pool->screenOut_min_w(), -100.0f);
    EXPECT_EQ(pool->screenOut_max_w(), 1180.0f);
    EXPECT_EQ(pool->screenOut_min_h(), -100.0f);
    EXPECT_EQ(pool->screenOut_max_h(), 2020.0f);
}

// The bounds are read again at the first frame after the screen changes size.
TEST_F(PoolTest, TheBoundsFollowTheScreensSize) {
    MakePool();
    engine::Screen::SetSize(2048, 1536);
    // Still the old bound, since no frame has run since the resize. After the step it becomes 2048
    // + 100 = 2148.
    EXPECT_EQ(pool->screenOut_max_w(), 1180.0f);
    Step(kFrame);
    EXPECT_EQ(pool->screenOut_min_w(), -100.0f);
    EXPECT_EQ(pool->screenOut_max_w(), 2148.0f);
    EXPECT_EQ(pool->screenOut_min_h(), -100.0f);
    EXPECT_EQ(pool->screenOut_max_h(), 1636.0f);
}

TEST_F(PoolTest, ReturnedIndicatorIsReusedInCreationOrder) {
    MakePool();
    UI_CircleTimer* a = pool->Set_Gauge(target->transform(), glm::vec3(0.0f));
    UI_CircleTimer* b = pool->Set_Gauge(target->transform(), glm::vec3(0.0f));
    UI_CircleTimer* c = pool->Set_Gauge(target->transform(), glm::vec3(0.0f));
    ASSERT_NE(a, b);
    EXPECT_EQ(pool->pool_gauge_circle.size(), 3u);
    // c goes back before a, yet a is handed out first: the search runs from the front of the
    // vector and ignores the order of return.
    c->Return();
    a->Return();
    EXPECT_FALSE(a->object().activeSelf());
    // Returning drops the target, so a free indicator holds on to no scene object.
    EXPECT_FALSE(a->target);
    EXPECT_EQ(pool->Set_Gauge(target->transform(), glm::vec3(0.0f)), a);  // the first free one
    EXPECT_EQ(pool->Set_Gauge(target->transform(), glm::vec3(0.0f)), c);
    EXPECT_EQ(pool->pool_gauge_circle.size(), 3u);
    EXPECT_TRUE(c->object().activeSelf());
    EXPECT_TRUE(c->IsAlive() && a->IsAlive() && b->IsAlive());
}

TEST_F(PoolTest, FollowsTheProjectedTargetWithTheZoomOnTheOffset) {
    MakePool();
    // These values give a zoom rate of 2, which stretches the offset of 100 to 200 pixels above
    // the target's own point: 960 + 200 = 1160.
    cameraManager->zoomBase = 60.0f;
    cameraManager->zoom_min = 30.0f;
    cameraManager->ZoomChange(0.0f);
    ASSERT_EQ(cameraManager->zoomRate_forUI(), 2.0f);
    UI_CircleTimer* bar = pool->Set_Gauge_Bar(target->transform(), glm::vec3(0.0f, 100.0f, 0.0f));
    Step(kFrame);
    glm::vec2 p = Screen2(*bar);
    EXPECT_NEAR(p.x, 540.0f, 1e-2f);
    EXPECT_NEAR(p.y, 960.0f + 200.0f, 1e-2f);
    // It keeps following.
    target->transform().SetPosition(glm::vec3(1.0f, 0.0f, 10.0f));
    Step(kFrame);
    EXPECT_GT(Screen2(*bar).x, 560.0f);
    bar->Return();
    const glm::vec2 parked = Screen2(*bar);
    target->transform().SetPosition(glm::vec3(-1.0f, 0.0f, 10.0f));
    Step(kFrame, 3);
    EXPECT_EQ(Screen2(*bar), parked);  // a free indicator does nothing
}

// The bounds themselves still count as on screen: x = -100 keeps the bar and x = -101 returns it.
// The circle goes through the same positions and must never leave.
TEST_F(PoolTest, OffScreenReturnOnlyBeyondTheBoundsAndOnlyWhenTheTemplateSaysSo) {
    MakePool();
    UI_CircleTimer* bar = pool->Set_Gauge_Bar(target->transform(), glm::vec3(0.0f));
    UI_CircleTimer* circle = pool->Set_Gauge(target->transform(), glm::vec3(0.0f));
    Step(kFrame);
    bar->target.Reset();  // parked where it is put, still in use
    circle->target.Reset();
    struct Case {
        glm::vec2 at;
        bool returns;
    };
    const Case cases[] = {
        {{-100.0f, 500.0f}, false}, {{-101.0f, 500.0f}, true}, {{1180.0f, 500.0f}, false}, {{1181.0f, 500.0f}, true},
        {{500.0f, -100.0f}, false}, {{500.0f, -101.0f}, true}, {{500.0f, 2020.0f}, false}, {{500.0f, 2021.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        // An earlier case may have returned the bar, so it is switched on again. The circle isn't,
        // because it must have stayed on through every case.
        bar->object().SetActive(true);
        for (UI_CircleTimer* g : {bar, circle}) {
            g->transform().SetPosition(glm::vec3(c.at, 0.0f));
            // Called by hand with no frame in between, so only the position just set decides the
            // outcome.
            g->OffScreenCheck();
        }
        EXPECT_EQ(bar->object().activeSelf(), !c.returns);
        EXPECT_TRUE(circle->object().activeSelf());
    }
}

TEST_F(PoolTest, CoinTextReturnsItselfWhenItsGateLeavesTheScreen) {
    MakePool();
    UI_TextCoinGet* text = pool->Set_TextCoinGet(target->transform());
    text->SetText("5", glm::vec4(1.0f));
    Step(kFrame);
    ASSERT_TRUE(text->object().activeSelf());
    target->transform().SetPosition(glm::vec3(50.0f, 0.0f, 10.0f));  // far to the right
    Step(kFrame, 2);
    EXPECT_FALSE(text->object().activeSelf());
}

// A fill of exactly zero is applied at once, while any other value, even 0.0001, is reached over
// time. The small value shows that the test is for zero itself and not for nearly zero.
TEST_F(PoolTest, FillGaugeZeroAtOnceOtherwiseAnimated) {
    MakePool();
    UI_CircleTimer* g = pool->Set_Gauge(target->transform(), glm::vec3(0.0f));
    g->image_gauge->SetFillAmount(1.0f);
    g->Set_FillGauge(0.0f);
    EXPECT_EQ(g->image_gauge->fillAmount(), 0.0f);
    g->image_gauge->SetFillAmount(1.0f);
    g->Set_FillGauge(0.0001f);
    // The animation has been started but no time has passed, so the old fill still shows.
    EXPECT_EQ(g->image_gauge->fillAmount(), 1.0f);
    // At 0.075 s the fill is under way; at 0.175 s in all it has settled on its end value.
    Step(0.075f);
    EXPECT_GT(g->image_gauge->fillAmount(), 0.0001f);
    EXPECT_LT(g->image_gauge->fillAmount(), 1.0f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(g->image_gauge->fillAmount(), 0.0001f);
}

TEST_F(PoolTest, TextColourFirstMatchOrWhite) {
    MakePool();
    EXPECT_EQ(pool->Get_TextColor(2), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    engine::LogCapture log;
    EXPECT_EQ(pool->Get_TextColor(7), glm::vec4(1.0f));
    EXPECT_TRUE(log.Contains("TextColorData is none... index:7"));
    // An unknown index logs one info line and falls back to white, so a missing colour never hides
    // the text.
    EXPECT_EQ(log.Count(engine::LogLevel::Info), 1);
}

// Field code reaches the pool through these hooks without knowing its type. The hooks are already
// set here, so building the scene and running its first frame must have installed them.
TEST_F(PoolTest, FieldHooksShowCoinTextsAndHoldGauges) {
    MakePool();
    ASSERT_TRUE(FieldHooks::Set_GetCoinText);
    FieldHooks::Set_GetCoinText(*target, 12345, 1);
    // Exactly one text has been asked for, so the loop finds that one wherever it sits in the
    // pool.
    UI_TextCoinGet* text = nullptr;
    for (const auto& t : pool->pool_textCoinGet)
        if (t->object().activeSelf()) text = t.get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->tmp_getCoin->text(), "<size=75%>$</size>12.3K");
    EXPECT_EQ(text->tmp_getCoin->color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The first text is still showing, so the second request has to take another free one, which
    // makes two.
    FieldHooks::Set_GetCoinText(*target, 1000, 1);
    int shown = 0;
    for (const auto& t : pool->pool_textCoinGet) shown += t->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);

    ASSERT_TRUE(FieldHooks::Set_Gauge);
    // The caller gets a handle and not the gauge itself. Fill and return calls on the handle are
    // passed on to the pooled gauge, as the checks on the gauge show.
    std::shared_ptr<SpawnGauge> hold = FieldHooks::Set_Gauge(target->transform(), glm::vec3(0.0f, 50.0f, 0.0f));
    ASSERT_TRUE(hold);
    ASSERT_EQ(pool->pool_gauge_circle.size(), 1u);
    UI_CircleTimer* gauge = pool->pool_gauge_circle[0].get();
    EXPECT_TRUE(gauge->object().activeSelf());
    hold->Set_FillGauge(0.5f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(gauge->image_gauge->fillAmount(), 0.5f);
    hold->Return();
    EXPECT_FALSE(gauge->object().activeSelf());
}

TEST_F(PoolTest, BurstReusesFreeIconsAndCreatesTheRest) {
    MakePool(0.3f, true);
    pool->Set_GetItemIcon_Coin(3);
    Step(kFrame);
    // The wait range of 0.3 s and the flight of 0.5 s come to 0.8 s, which the full second stepped
    // here covers.
    Step(0.1f, 10);  // all three have flown and are free again
    ASSERT_EQ(pool->pool_moveItemCont_coin.size(), 3u);
    std::set<UI_GetResourceMove*> first;
    for (const auto& m : pool->pool_moveItemCont_coin) {
        EXPECT_FALSE(m->isActive());
        first.insert(m.get());
    }
    pool->Set_GetItemIcon_Coin(10);
    ASSERT_EQ(pool->pool_moveItemCont_coin.size(), 10u);
    // The first three entries are the same objects as before, so the burst of ten reused three and
    // created seven.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(first.count(pool->pool_moveItemCont_coin[i].get()));
    for (const auto& m : pool->pool_moveItemCont_coin) {
        EXPECT_TRUE(m->isActive());
        // Being in use and being visible are separate: a waiting icon is hidden but already taken.
        // If the pool judged by visibility alone, a second burst would grab icons that are still
        // waiting.
        EXPECT_FALSE(m->object().activeSelf());  // waiting to pop up
    }
}

// Without a wait and without hiding on arrival, the icons can be watched from scatter to landing,
// and they stay in use at the end.
TEST_F(PoolTest, TenIconsReachTheCounter) {
    MakePool(0.0f, false);
    const glm::vec2 counter = glm::vec2(pool->target_coin->transform().position());
    pool->Set_GetItemIcon_Coin(10);
    for (const auto& m : pool->pool_moveItemCont_coin) {
        const glm::vec2 local(m->transform().localPosition());
        EXPECT_LE(std::abs(local.x), 100.0f);
        EXPECT_LE(std::abs(local.y), 100.0f);
    }
    Step(kFrame);  // no wait: all show at once, each at its scattered spot
    std::set<std::pair<float, float>> spots;
    for (const auto& m : pool->pool_moveItemCont_coin) {
        EXPECT_TRUE(m->object().activeSelf());
        spots.insert({m->transform().localPosition().x, m->transform().localPosition().y});
    }
    // The spots are random, so the test asks for more than five distinct ones out of ten and not
    // for an exact count.
    EXPECT_GT(spots.size(), 5u);
    // 0.6 s in all, past the 0.5 s flight.
    Step(0.1f, 6);
    for (const auto& m : pool->pool_moveItemCont_coin) {
        EXPECT_NEAR(Screen2(*m).x, counter.x, 1e-3f);
        EXPECT_NEAR(Screen2(*m).y, counter.y, 1e-3f);
        EXPECT_TRUE(m->object().activeSelf());  // parked at the counter for good
        EXPECT_TRUE(m->isActive());
    }
}

}  // namespace
