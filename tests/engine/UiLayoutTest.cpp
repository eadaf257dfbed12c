#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiScaleToFit.h"
#include "UiFixture.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-3f;

void ExpectNear(glm::vec3 a, glm::vec2 b) {
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

class UiLayoutTest : public UiFixture {};

TEST_F(UiLayoutTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    using Mode = UiCanvas::ScaleMode;
    struct Case {
        Mode mode;
        int w, h;
        float scale;
        glm::vec2 size;  // the canvas in reference units
    };
    const Case cases[] = {
        {Mode::Match, 1080, 1920, 1.0f, {1080.0f, 1920.0f}},
        {Mode::Match, 540, 960, 0.5f, {1080.0f, 1920.0f}},
        {Mode::Match, 1920, 1080, 1.0f, {1920.0f, 1080.0f}},   // the two ratios cancel out
        {Mode::Match, 1080, 2400, 1.1180340f, {965.9813f, 2146.6252f}},  // a taller phone: both ratios count
        // Expanding, the whole reference rectangle stays on screen; another shape adds room along one side.
        {Mode::Expand, 360, 640, 1.0f / 3.0f, {1080.0f, 1920.0f}},
        {Mode::Expand, 1080, 2400, 1.0f, {1080.0f, 2400.0f}},
        {Mode::Expand, 1280, 720, 0.375f, {3413.333f, 1920.0f}},
        {Mode::Expand, 2048, 1536, 0.8f, {2560.0f, 1920.0f}},
    };
    UiCanvas& canvas = Build([](SceneObject&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w * 10000 + c.h);
        canvas.scaleMode = c.mode;
        Screen::SetSize(c.w, c.h);
        canvas.SyncTree();
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.size().x, c.size.x, 0.01f);
        EXPECT_NEAR(canvas.size().y, c.size.y, 0.01f);
        // The canvas covers the screen in pixels.
        const auto corners = canvas.WorldCorners();
        ExpectNear(corners[0], glm::vec2(0.0f));
        ExpectNear(corners[2], Screen::size());
    }
}

TEST_F(UiLayoutTest, AFitNodeScalesDownIntoItsParentAboutItsPivotAndNeverUp) {
    UiScaleToFit* sheet = nullptr;
    UiRect* corner = nullptr;
    UiCanvas& canvas = Build([&](SceneObject& root) {
        sheet = &UiFactory::FitNode(root, "Sheet", glm::vec2(1000.0f, 1500.0f));
        sheet->Place(glm::vec2(0.5f, 0.0f), glm::vec2(1000.0f, 1500.0f));  // on the bottom edge
        corner = &UiFactory::Node(sheet->object(), "Corner");
        corner->Place(glm::vec2(1.0f), glm::vec2(100.0f));                // its top-right corner
    });
    canvas.SyncTree();
    EXPECT_FLOAT_EQ(sheet->FitScale(), 1.0f);
    ExpectNear(sheet->WorldCorners()[0], glm::vec2(40.0f, 0.0f));
    ExpectNear(corner->WorldCorners()[2], glm::vec2(1040.0f, 1500.0f));

    // A landscape window: the canvas is 1080 units tall, the sheet shrinks to it and keeps to the bottom
    // edge and the middle; its children keep their own units.
    Screen::SetSize(1920, 1080);
    canvas.SyncTree();
    const float s = 1080.0f / 1500.0f;
    EXPECT_NEAR(sheet->FitScale(), s, 1e-5f);
    EXPECT_NEAR(sheet->transform().localScale().x, s, 1e-5f);
    ExpectNear(sheet->WorldCorners()[0], glm::vec2(960.0f - 500.0f * s, 0.0f));
    ExpectNear(sheet->WorldCorners()[2], glm::vec2(960.0f + 500.0f * s, 1080.0f));
    ExpectNear(corner->WorldCorners()[2], glm::vec2(960.0f + 500.0f * s, 1080.0f));
    EXPECT_NEAR(corner->size().x, 100.0f, kEps);

    // Back in a window with room to spare it is at its own size again, never larger.
    Screen::SetSize(2160, 3840);
    canvas.SyncTree();
    EXPECT_FLOAT_EQ(sheet->transform().localScale().x, 1.0f);
}

TEST_F(UiLayoutTest, AnchoredCornerElementFollowsTheScreen) {
    UiRect* badge = nullptr;
    UiCanvas& canvas = Build([&](SceneObject& root) {
        badge = &UiFactory::Node(root, "Badge");
        badge->Place(glm::vec2(1.0f, 1.0f), glm::vec2(200.0f, 100.0f), glm::vec2(-20.0f, -30.0f));
    });
    canvas.SyncTree();
    // Upper-right corner: 20 units in from the right, 30 down from the top.
    ExpectNear(badge->WorldCorners()[2], glm::vec2(1060.0f, 1890.0f));
    ExpectNear(badge->WorldCorners()[0], glm::vec2(860.0f, 1790.0f));

    Screen::SetSize(540, 960);
    canvas.SyncTree();
    ExpectNear(badge->WorldCorners()[2], glm::vec2(530.0f, 945.0f));
    EXPECT_NEAR(badge->anchoredPosition().x, -20.0f, kEps);

    Screen::SetSize(1080, 2400);  // a taller screen: still in the corner
    canvas.SyncTree();
    const float s = canvas.scaleFactor();
    ExpectNear(badge->WorldCorners()[2], glm::vec2(1080.0f - 20.0f * s, 2400.0f - 30.0f * s));
    EXPECT_NEAR(badge->anchoredPosition().y, -30.0f, kEps);
}

TEST_F(UiLayoutTest, StretchedStripAndChildAnchoredToItsEdge) {
    UiRect* header = nullptr;
    UiRect* button = nullptr;
    UiCanvas& canvas = Build([&](SceneObject& root) {
        header = &UiFactory::Node(root, "Header");
        header->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
        header->SetPivot(glm::vec2(0.5f, 1.0f));
        header->SetSizeDelta(glm::vec2(-40.0f, 200.0f));
        header->SetAnchoredPosition(glm::vec2(0.0f, -10.0f));
        button = &UiFactory::Node(header->object(), "Button");
        button->Place(glm::vec2(1.0f, 0.5f), glm::vec2(120.0f, 120.0f), glm::vec2(-70.0f, 0.0f));
    });
    canvas.SyncTree();
    EXPECT_NEAR(header->size().x, 1040.0f, kEps);
    ExpectNear(header->WorldCorners()[0], glm::vec2(20.0f, 1710.0f));
    ExpectNear(header->WorldCorners()[2], glm::vec2(1060.0f, 1910.0f));
    ExpectNear(button->WorldCorners()[2], glm::vec2(990.0f, 1870.0f));

    // The header grows: the button stays on its right edge, the header stays at the top.
    header->SetSizeDelta(glm::vec2(-40.0f, 300.0f));
    ExpectNear(header->WorldCorners()[0], glm::vec2(20.0f, 1610.0f));
    ExpectNear(button->WorldCorners()[2], glm::vec2(990.0f, 1820.0f));

    Screen::SetSize(2160, 3840);
    canvas.SyncTree();
    ExpectNear(button->WorldCorners()[2], glm::vec2(1980.0f, 3640.0f));
}

TEST_F(UiLayoutTest, AnchorAndPivotChangesKeepTheAnchoredPosition) {
    UiRect* r = nullptr;
    UiCanvas& canvas = Build([&](SceneObject& root) {
        r = &UiFactory::Node(root, "R", glm::vec2(100.0f, 50.0f));
        r->SetAnchoredPosition(glm::vec2(30.0f, 40.0f));
    });
    canvas.SyncTree();
    ExpectNear(r->WorldCorners()[0], glm::vec2(540.0f + 30.0f - 50.0f, 960.0f + 40.0f - 25.0f));
    r->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    EXPECT_NEAR(r->anchoredPosition().x, 30.0f, kEps);
    ExpectNear(r->WorldCorners()[0], glm::vec2(30.0f - 50.0f, 40.0f - 25.0f));
    r->SetPivot(glm::vec2(0.0f));
    ExpectNear(r->WorldCorners()[0], glm::vec2(30.0f, 40.0f));
    // A tween of the local position moves it; the layout keeps that.
    r->transform().SetLocalPosition(r->transform().localPosition() + glm::vec3(5.0f, 0.0f, 0.0f));
    canvas.SyncTree();
    EXPECT_NEAR(r->anchoredPosition().x, 35.0f, kEps);
}

TEST_F(UiLayoutTest, ScreenPointToLocalThroughScaleAndRotation) {
    UiRect* r = nullptr;
    UiCanvas& canvas = Build([&](SceneObject& root) {
        r = &UiFactory::Node(root, "R", glm::vec2(200.0f, 100.0f));
        r->SetAnchoredPosition(glm::vec2(100.0f, 0.0f));
        r->transform().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
        r->transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    });
    Screen::SetSize(540, 960);
    canvas.SyncTree();
    // The centre sits at (640, 960) reference units, (320, 480) pixels; local +x points up on screen.
    glm::vec2 local;
    ASSERT_TRUE(r->ScreenPointToLocal(glm::vec2(320.0f, 480.0f + 50.0f), local));
    EXPECT_NEAR(local.x, 50.0f, kEps);
    EXPECT_NEAR(local.y, 0.0f, kEps);
    EXPECT_TRUE(r->ContainsScreenPoint(glm::vec2(320.0f, 480.0f + 99.0f)));
    EXPECT_FALSE(r->ContainsScreenPoint(glm::vec2(320.0f, 480.0f + 101.0f)));
    EXPECT_TRUE(r->ContainsScreenPoint(glm::vec2(320.0f - 49.0f, 480.0f)));
    EXPECT_FALSE(r->ContainsScreenPoint(glm::vec2(320.0f - 51.0f, 480.0f)));
}

}  // namespace
