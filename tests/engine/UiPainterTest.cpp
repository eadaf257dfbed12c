/*
 * Checks the list of quads that UiPainter makes from the live canvases, with no graphics context
 * involved. Each test builds a small tree, changes its controls or the screen, paints, and reads
 * the quads by index, which is their drawing order. The quads carry final values: positions in
 * screen pixels and colours with tint and group alpha already applied.
 */
#include <gtest/gtest.h>

#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiButton.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiPainter.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class UiPainterTest : public UiFixture {
protected:
    // Starts from an empty batch on every call, so the quad counts belong to a single pass.
    UiBatch Paint() {
        UiBatch b;
        UiPainter::Paint(b);
        return b;
    }
};

TEST_F(UiPainterTest, QuadsInDrawingOrderInScreenPixels) {
    Build([&](SceneObject& root) {
        UiImage& panel = UiFactory::Image(root, "Panel", glm::vec2(400.0f, 200.0f), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
        UiFactory::Image(panel.object(), "Child", glm::vec2(100.0f), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    }, 1);
    // Built second but with the lower sort order, so its quad has to come out ahead of the
    // panel's.
    Build([&](SceneObject& root) { UiFactory::Image(root, "Under", glm::vec2(50.0f), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)); }, 0);
    // Resized after the trees were built; painting has to pick up the new scale without a SyncTree
    // call from the test.
    Screen::SetSize(540, 960);
    const UiBatch b = Paint();
    ASSERT_EQ(b.quads.size(), 3u);
    EXPECT_EQ(b.quads[0].colorTop, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));  // the lower canvas first
    EXPECT_EQ(b.quads[1].colorTop, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(b.quads[2].colorTop, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    // The panel at half scale: 200 x 100 pixels around the screen centre.
    EXPECT_NEAR(b.quads[1].origin.x, 170.0f, 1e-3f);
    // The screen centre is (270, 480), and half of 200 x 100 taken off it gives the lower-left
    // corner (170, 430). The axes are the full edges of the quad.
    EXPECT_NEAR(b.quads[1].origin.y, 430.0f, 1e-3f);
    EXPECT_NEAR(b.quads[1].axisX.x, 200.0f, 1e-3f);
    EXPECT_NEAR(b.quads[1].axisY.y, 100.0f, 1e-3f);
}

TEST_F(UiPainterTest, GroupAlphaEnabledFlagAndActivity) {
    UiImage *a = nullptr, *b = nullptr;
    UiGroupAlpha* outer = nullptr;
    UiGroupAlpha* inner = nullptr;
    Build([&](SceneObject& root) {
        UiRect& box = UiFactory::Node(root, "Box");
        outer = &box.object().AddComponent<UiGroupAlpha>();
        a = &UiFactory::Image(box.object(), "A", glm::vec2(10.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));
        // Placed on the image's own object, so a group also fades the graphic beside it, not just
        // children.
        inner = &a->object().AddComponent<UiGroupAlpha>();
        b = &UiFactory::Image(box.object(), "B", glm::vec2(10.0f), glm::vec4(1.0f));
    });
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    UiBatch batch = Paint();
    ASSERT_EQ(batch.quads.size(), 2u);
    // 0.8 of its own colour times 0.5 and 0.5 from the two groups gives 0.2; the other image is
    // only under the outer group.
    EXPECT_FLOAT_EQ(batch.quads[0].colorTop.a, 0.2f);
    EXPECT_FLOAT_EQ(batch.quads[1].colorTop.a, 0.5f);

    a->SetEnabled(false);
    EXPECT_EQ(Paint().quads.size(), 1u);
    a->SetEnabled(true);
    b->object().SetActive(false);
    EXPECT_EQ(Paint().quads.size(), 1u);
    // The first image is enabled and active again here, so it is the zero alpha alone that removes
    // its quad.
    outer->SetAlpha(0.0f);
    EXPECT_EQ(Paint().quads.size(), 0u);
}

TEST_F(UiPainterTest, FillAndDisabledLook) {
    UiImage* gauge = nullptr;
    UiButton* button = nullptr;
    Build([&](SceneObject& root) {
        gauge = &UiFactory::Image(root, "Gauge", glm::vec2(100.0f), glm::vec4(1.0f));
        gauge->fillMethod = UiFillMethod::Radial360;
        gauge->fillOrigin = 2;
        UiImage& face = UiFactory::Image(root, "Button", glm::vec2(100.0f), glm::vec4(1.0f));
        button = &face.object().AddComponent<UiButton>();
    });
    gauge->SetFillAmount(1.5f);
    // The setter clamps 1.5 to the full gauge.
    EXPECT_EQ(gauge->fillAmount(), 1.0f);
    gauge->SetFillAmount(0.3f);
    UiBatch batch = Paint();
    ASSERT_EQ(batch.quads.size(), 2u);
    // The batch keeps method, origin and kind as floats, hence the cast.
    EXPECT_EQ(batch.quads[0].fillMethod, static_cast<float>(UiFillMethod::Radial360));
    EXPECT_FLOAT_EQ(batch.quads[0].fillAmount, 0.3f);
    EXPECT_EQ(batch.quads[0].fillOrigin, 2.0f);
    EXPECT_EQ(batch.quads[1].colorTop, glm::vec4(1.0f));

    gauge->SetFillAmount(0.0f);  // an empty gauge draws nothing
    button->SetInteractable(false);
    batch = Paint();
    ASSERT_EQ(batch.quads.size(), 1u);
    // With the gauge gone the button is the first quad. Its face is white, so the tint shows
    // unchanged.
    EXPECT_EQ(batch.quads[0].colorTop, button->disabledTint);
}

TEST_F(UiPainterTest, SpriteKeepsItsProportions) {
    UiImage* icon = nullptr;
    Build([&](SceneObject& root) {
        icon = &UiFactory::Image(root, "Icon", glm::vec2(300.0f, 100.0f), glm::vec4(1.0f));
        icon->sprite = UiIcons::Get(UiIcon::Coin);
    });
    ASSERT_NE(icon->sprite, nullptr);
    UiBatch batch = Paint();
    ASSERT_EQ(batch.quads.size(), 1u);
    EXPECT_EQ(batch.quads[0].kind, static_cast<float>(UiQuadKind::Sprite));
    // The icon is square, so in a 300 x 100 box it is drawn 100 wide and centred: 540 - 50 = 490.
    EXPECT_NEAR(batch.quads[0].axisX.x, 100.0f, 1e-3f);
    EXPECT_NEAR(batch.quads[0].origin.x, 490.0f, 1e-3f);
    EXPECT_EQ(batch.quads[0].uvMin, icon->sprite->uvMin);
}

}  // namespace
