/*
 * Puts the footer on the enhancement menu's canvas and taps its buttons by screen position, so
 * each tap travels through the UI event system to the menu instead of calling a handler.
 * StartWithFooter must run before TapButton, which searches below the footer it stores.
 */
#include <gtest/gtest.h>

#include "EnhanceTestScene.h"
#include "ui/hud/BuildFooter.h"
#include "ui/hud/UI_Futter.h"
#include "ui/kit/HButton.h"

using enhancetest::EnhanceScene;

namespace {

// The footer on the enhancement menu's canvas.
class FutterTest : public EnhanceScene {
protected:
    // The physics stage leaves the frame loop before the frame loop goes.
    ~FutterTest() override { physics.reset(); }

    void StartWithFooter() {
        Start();
        engine::UiCanvas* canvas = runtime->scene().FindComponent<engine::UiCanvas>();
        ASSERT_NE(canvas, nullptr);
        footer = &BuildFooter(canvas->object(), ui);
        Frame();
        // TapButton aims by world corners, so the rects need their places before the first tap.
        engine::UiCanvas::LayoutAll();
    }
    void TapButton(const char* name) {
        engine::SceneObject* o = footer->object().FindChild(name);
        ASSERT_NE(o, nullptr) << name;
        const auto corners = o->GetComponent<engine::UiRect>()->WorldCorners();
        // Corners 0 and 2 are diagonal opposites, so half their sum is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        engine::UiEventSystem::Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
    }

    UI_Futter* footer = nullptr;
};

}  // namespace

TEST_F(FutterTest, TheButtonsOpenTheEnhancementMenuInTheirModeOnIndexOne) {
    StartWithFooter();
    ASSERT_EQ(ui->mUI_Futter.get(), footer);
    ASSERT_FALSE(menu->object().activeSelf());

    TapButton("IslandButton");
    EXPECT_TRUE(menu->object().activeSelf());
    EXPECT_EQ(menu->selectEnhanceType(), EnhanceMenuType::Island);
    EXPECT_EQ(menu->shownIndex(), 1);
    // Closed again so that the next active check proves the second button opens the menu itself.
    menu->Close();

    TapButton("GeneratorButton");
    EXPECT_TRUE(menu->object().activeSelf());
    EXPECT_EQ(menu->selectEnhanceType(), EnhanceMenuType::Generator);
    EXPECT_EQ(menu->shownIndex(), 1);
}
