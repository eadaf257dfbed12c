// Frames of the real main scene drawn through the off-screen video driver: a popup covers the field, the gate
// labels included. What the sheet covers is drawn the same with and without the world's texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/OffscreenKit.h"
#include "SceneTestKit.h"
#include "engine/app/GameHost.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/time/Time.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiRect.h"
#include "field/CameraManager.h"
#include "field/GateCont.h"
#include "field/IslandCont.h"
#include "field/IslandManager.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_Setting.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class PopupOverFieldRenderTest : public scenetest::HostedSceneTest {
protected:
    PopupOverFieldRenderTest() : HostedSceneTest(3) {}
    static void SetUpTestSuite() {
        std::string error;
        window_ = offscreen::OpenWindow(kWidth, kHeight, &error);  // kept open to the end of the process
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = engine::Renderer::Create({}, &error).release();
        ASSERT_NE(renderer_, nullptr) << error;
    }
    void SetUp() override {
        HostedSceneTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
    }
    // The last frame of a step, drawn.
    engine::Image Drawn() {
        host->sceneRenderer()->SetDrawEveryFrame(true);
        host->runtime().Step(kFrame);
        host->sceneRenderer()->SetDrawEveryFrame(false);
        return renderer_->ReadPixels();
    }
    static void ShowWorldTexts(engine::Scene& scene, bool show) {
        for (engine::WorldText* text : scene.FindComponents<engine::WorldText>(true)) text->SetEnabled(show);
    }

    static inline engine::Window* window_ = nullptr;
    static inline engine::Renderer* renderer_ = nullptr;
};

}  // namespace

TEST_F(PopupOverFieldRenderTest, ThePopupsSheetCoversTheGateLabels) {
    scenetest::Levels levels;
    levels.gateCount = 5;
    store = std::make_unique<scenetest::TempStore>();
    store->Put(scenetest::Record(1, 1, levels));
    host = std::make_unique<engine::GameHost>(engine::GameHost::Options{renderer_, nullptr});
    host->runtime().SetWaitForWorkers(true);
    host->sceneRenderer()->SetDrawEveryFrame(false);
    host->Load(scene::BuildMainScene);
    // The camera on island 1's upper gate bank, in the middle of the screen, under the settings sheet.
    GateCont& gate = *IslandManager::Inst()->islandConts[0]->gateConts[2];
    for (int i = 0; i < 135; ++i) host->runtime().Step(kFrame);
    CameraManager::Inst()->CameraTargetToIsland(gate.transform().position());
    for (int i = 0; i < 90; ++i) host->runtime().Step(kFrame);
    engine::Scene& scene = host->runtime().scene();

    // Frozen time: the same frame with and without the texts, on the open field and under the popup.
    engine::Time::SetTimeScale(0.0f);
    const engine::Image field = Drawn();
    ShowWorldTexts(scene, false);
    const engine::Image bare = Drawn();
    ShowWorldTexts(scene, true);

    UI_Manager::Inst()->mUI_Header->ClickCallBack_SettingActivate();
    UI_Setting& popup = *UI_Manager::Inst()->mUI_Setting;
    popup.seq_open.Kill(true);
    engine::UiCanvas::LayoutAll();
    const auto corners = popup.CG_target->object().GetComponent<engine::UiRect>()->WorldCorners();
    const glm::vec2 low = glm::vec2(corners[0]) + 30.0f, high = glm::vec2(corners[2]) - 30.0f;
    const auto inside = [&](glm::vec2 p) { return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y; };
    const auto differs = [](const engine::Image& a, const engine::Image& b, int x, int y, float by) {
        const glm::vec4 d = glm::abs(a.At(x, kHeight - 1 - y) - b.At(x, kHeight - 1 - y));
        return d.r > by || d.g > by || d.b > by;
    };
    // The labels under the sheet show on the open field.
    int labels = 0, labelled = 0;
    for (const auto& g : IslandManager::Inst()->islandConts[0]->gateConts) {
        const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(g->tmp_rate->transform().position());
        if (p.z <= 0.0f || !inside(glm::vec2(p))) continue;
        ++labels;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                if (differs(field, bare, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy, 0.1f)) ++labelled;
    }
    ASSERT_GE(labels, 2);
    ASSERT_GT(labelled, 20 * labels);

    const engine::Image with = Drawn();
    ShowWorldTexts(scene, false);
    const engine::Image without = Drawn();
    ShowWorldTexts(scene, true);
    with.WritePng(offscreen::OutPath("ballisles-scene-test", "popup-over-labels.png"));
    int differing = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x)
            if (differs(with, without, x, y, 0.01f)) ++differing;
    EXPECT_EQ(differing, 0);
    engine::Time::SetTimeScale(1.0f);
}
