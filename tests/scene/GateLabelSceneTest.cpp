// The rate labels of the gates in the real main scene: at the highest gate count, no two labels of an island
// cover each other nor the zoom controls at the screen's right edge, from the player's camera at the start or
// from the camera locked on the island, at portrait and landscape window sizes; the offer gate's label stands
// clear of the offer generator in that gate and of the running offer's gauge.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "engine/app/GameHost.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/uikit/UiArea.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiRect.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/GateCont.h"
#include "field/IslandCont.h"
#include "field/BallGenerator.h"
#include "field/GateCont_SP.h"
#include "field/IslandManager.h"
#include "progression/SpecialOfferManager.h"
#include "ui/indicators/UI_CircleTimer.h"
#include "ui/indicators/UI_PoolManager.h"
#include "ui/hud/UI_zoomSlider.h"

namespace {

using scenetest::Levels;
using scenetest::Record;
using scenetest::TempStore;

// The screen rectangle a world label covers: the bounds of its glyph quads (outline and soft edge included),
// facing the camera as the text drawer puts them.
engine::UiArea ScreenRect(const engine::WorldText& label) {
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::CameraView view = camera.View();
    engine::UiArea area = engine::UiArea::Nothing();
    const float size = label.size() * label.transform().lossyScale().y;
    const glm::vec3 at = label.transform().position();
    for (const engine::Font::Quad& q : engine::Font::Default(label.bold())->Layout(label.text()))
        for (const glm::vec2 corner : {q.min, q.max, glm::vec2(q.min.x, q.max.y), glm::vec2(q.max.x, q.min.y)}) {
            area.Include(glm::vec2(camera.WorldToScreenPoint(at + view.Right() * corner.x * size + view.Up() * corner.y * size)));
        }
    return area;
}

// The screen rectangle of the zoom slider's column with its zoom-in and zoom-out buttons.
engine::UiArea ZoomControls(engine::Scene& scene) {
    engine::UiCanvas::LayoutAll();
    const auto corners = scene.FindComponent<UI_zoomSlider>()->object().GetComponent<engine::UiRect>()->WorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// The screen rectangle of an object's shown meshes (each taken as its unit box).
engine::UiArea MeshesOnScreen(const engine::SceneObject& object) {
    engine::UiArea area = engine::UiArea::Nothing();
    for (const engine::MeshRenderer* mesh : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        const glm::mat4 world = mesh->transform().LocalToWorld();
        for (int c = 0; c < 8; ++c) {
            const glm::vec4 corner((c & 1) - 0.5f, ((c >> 1) & 1) - 0.5f, ((c >> 2) & 1) - 0.5f, 1.0f);
            area.Include(glm::vec2(engine::Camera::Main()->WorldToScreenPoint(glm::vec3(world * corner))));
        }
    }
    return area;
}

engine::UiArea UiOnScreen(const engine::UiRect& rect) {
    engine::UiCanvas::LayoutAll();
    const auto corners = rect.WorldCorners();
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

class GateLabelSceneTest : public scenetest::HostedSceneTest {
protected:
    GateLabelSceneTest() : HostedSceneTest(5) {}
};

}  // namespace

TEST_F(GateLabelSceneTest, AtTheHighestGateCountLabelsOverlapNeitherEachOtherNorTheZoomControls) {
    ASSERT_NE(engine::Font::Default(true), nullptr);
    struct Size {
        int width, height;
    };
    // Gate-rate level 11 labels island 1's gates "200%"; level 111 labels island 5's "6000%".
    Levels levels;
    levels.gateCount = 5;
    SaveData record = Record(5, 1, levels);
    record.levelData_island[0].level_gate = 11;
    record.levelData_island[4].level_gate = 111;
    for (const Size size : {Size{360, 640}, Size{540, 960}, Size{1280, 720}, Size{2048, 1536}}) {
        engine::Screen::SetSize(size.width, size.height);
        host.reset();
        store = std::make_unique<TempStore>();
        store->Put(record);
        host = std::make_unique<engine::GameHost>();
        host->runtime().SetWaitForWorkers(true);
        host->Load(scene::BuildMainScene);
        Play(2.0f);
        IslandManager& islands = *IslandManager::Inst();
        ASSERT_EQ(islands.islandConts.size(), 5u);
        EXPECT_EQ(islands.islandConts[0]->gateConts[0]->tmp_rate->text(), "200%");
        EXPECT_EQ(islands.islandConts[4]->gateConts[0]->tmp_rate->text(), "6000%");
        // n = 0: the player's camera at the start; n = 1 to 5: the camera locked on island n; n = 6 to 9: the
        // start camera moved down the field in steps of 1.5 m, as the player drags island 1's gates up the
        // screen past the zoom controls.
        CameraManager& camera = *CameraManager::Inst();
        CameraTargetCont& target = *camera.freeMoveTargetCont;
        const glm::vec3 start = target.transform().localPosition();
        for (int n = 0; n <= 9; ++n) {
            if (n > 0 && n <= 5) camera.CameraTargetToIsland(islands.Get_islandPosition(n));
            if (n > 5) {
                camera.CameraTargetToFreeObejct();
                target.setPosi = start - glm::vec3(0.0f, 0.0f, 1.5f * static_cast<float>(n - 5));
                target.SetPosition(target.setPosi);
            }
            if (n > 0) Play(1.5f);
            for (const auto& island : islands.islandConts) {
                // The labels on screen.
                std::vector<const engine::WorldText*> labels;
                for (const auto& gate : island->gateConts) {
                    ASSERT_TRUE(gate->currentActiveState);
                    const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(gate->tmp_rate->transform().position());
                    if (p.z > 0.0f && engine::UiArea{glm::vec2(0.0f), engine::Screen::size()}.Contains(glm::vec2(p)))
                        labels.push_back(gate->tmp_rate.get());
                }
                // The locked camera shows every label of its island.
                if (island->islandIndex == n) {
                    EXPECT_EQ(labels.size(), 5u) << "island " << n;
                }
                const engine::UiArea zoom = ZoomControls(host->runtime().scene());
                for (std::size_t a = 0; a < labels.size(); ++a) {
                    const engine::UiArea ra = ScreenRect(*labels[a]);
                    EXPECT_FALSE(ra.Overlaps(zoom))
                        << size.width << "x" << size.height << ", camera " << n << ", island " << island->islandIndex
                        << ": label (" << ra.min.x << ", " << ra.min.y << ")-(" << ra.max.x << ", " << ra.max.y
                        << ") and the zoom controls (" << zoom.min.x << ", " << zoom.min.y << ")-(" << zoom.max.x
                        << ", " << zoom.max.y << ")";
                }
                for (std::size_t a = 0; a < labels.size(); ++a)
                    for (std::size_t b = a + 1; b < labels.size(); ++b) {
                        const engine::UiArea ra = ScreenRect(*labels[a]), rb = ScreenRect(*labels[b]);
                        EXPECT_FALSE(ra.Overlaps(rb))
                            << size.width << "x" << size.height << ", camera " << n << ", island "
                            << island->islandIndex << ": gates " << a + 1 << " (" << ra.min.x << ", " << ra.min.y
                            << ")-(" << ra.max.x << ", " << ra.max.y << ") and " << b + 1 << " (" << rb.min.x << ", "
                            << rb.min.y << ")-(" << rb.max.x << ", " << rb.max.y << ")";
                    }
            }
        }
    }
}

// A claimed gate offer: its label stands clear of the offer generator in its gate and of the offer's gauge.
TEST_F(GateLabelSceneTest, TheOfferGatesLabelStandsClearOfTheOfferGeneratorAndItsGauge) {
    ASSERT_NE(engine::Font::Default(true), nullptr);
    for (const glm::ivec2 size : {glm::ivec2(360, 640), glm::ivec2(540, 960), glm::ivec2(1280, 720), glm::ivec2(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        engine::Screen::SetSize(size.x, size.y);
        host.reset();
        store = std::make_unique<TempStore>();
        store->Put(Record(1, 1, Levels{}));
        host = std::make_unique<engine::GameHost>();
        host->runtime().SetWaitForWorkers(true);
        host->Load(scene::BuildMainScene);
        Play(2.0f);
        SpecialOfferManager& offers = *SpecialOfferManager::Inst();
        ASSERT_EQ(offers.currentState(), SpecialOfferManager::OfferState::Charging);
        for (int tries = 0; tries < 100 && offers.selectType != SpecialOfferType::Gate; ++tries) offers.Init();
        ASSERT_EQ(offers.selectType, SpecialOfferType::Gate);
        offers.timer = offers.setOfferDuration;
        Play(0.5f);
        offers.OfferClaim();
        Play(1.0f);
        GateCont_SP& gate = *offers.gate_SPoffer;
        const engine::UiArea label = ScreenRect(*gate.tmp_rate);
        const engine::UiArea generator = MeshesOnScreen(offers.ballGenerator_SPoffer->object());
        EXPECT_FALSE(label.Overlaps(generator)) << "label (" << label.min.x << ", " << label.min.y << ")-(" << label.max.x
                                                << ", " << label.max.y << "), generator (" << generator.min.x << ", "
                                                << generator.min.y << ")-(" << generator.max.x << ", " << generator.max.y << ")";
        const UI_CircleTimer* bar = nullptr;
        for (const auto& b : UI_PoolManager::Inst()->pool_gauge_bar)
            if (b && b->object().activeSelf() && b->target.get() == &gate.object()) bar = b.get();
        ASSERT_NE(bar, nullptr);
        const engine::UiArea gauge = UiOnScreen(*bar->object().GetComponent<engine::UiRect>());
        EXPECT_FALSE(label.Overlaps(gauge)) << "label (" << label.min.x << ", " << label.max.x << "), gauge (" << gauge.min.x << ", " << gauge.min.y << ")-(" << gauge.max.x
                                            << ", " << gauge.max.y << ")";
    }
}
