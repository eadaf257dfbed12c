#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiSceneFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSlider.h"
#include "field/CameraManager.h"
#include "ui/hud/BuildFooter.h"
#include "ui/hud/UI_zoomSlider.h"

namespace {

// The footer's zoom slider and a camera with the field of view 40 at rate 0, 80 at rate 1 and 60 at start.
class ZoomSliderTest : public UiSceneFixture {
protected:
    ZoomSliderTest() {
        Build([&](engine::SceneObject& root) {
            camera = &root.scene().CreateObject("CameraManager").AddComponent<CameraManager>();
            camera->zoomBase = 60.0f;
            camera->zoomValue = 60.0f;
            BuildFooter(root);
            zoom = root.scene().FindComponent<UI_zoomSlider>();
        });
        Step(0.0f);
        engine::UiCanvas::LayoutAll();
    }
    float Slider() const { return zoom->zoomSlider->value(); }
    glm::vec2 Centre(const char* name) const {
        engine::SceneObject* o = zoom->object().FindChild(name);
        EXPECT_NE(o, nullptr) << name;
        const auto corners = o->GetComponent<engine::UiRect>()->WorldCorners();
        return glm::vec2(corners[0] + corners[2]) * 0.5f;
    }

    CameraManager* camera = nullptr;
    UI_zoomSlider* zoom = nullptr;
};

}  // namespace

TEST_F(ZoomSliderTest, StartsAtOneMinusTheCurrentZoomWithoutZoomingTheCamera) {
    ASSERT_NE(zoom, nullptr);
    EXPECT_FLOAT_EQ(Slider(), 0.5f);  // field of view 60 of 40..80
    // Showing the value does not apply it: the stored rate is still the camera's 0, so the first
    // zoom-out step gives 0.1 whatever the view showed.
    EXPECT_EQ(camera->zoomRate, 0.0f);
    EXPECT_EQ(camera->zoomValue, 60.0f);
    zoom->CallBack_ZoomOut();
    EXPECT_FLOAT_EQ(camera->zoomRate, 0.1f);
    EXPECT_FLOAT_EQ(Slider(), 0.9f);
}

TEST_F(ZoomSliderTest, ButtonsStepTheRateByATenthAndTheSliderShowsOneMinusIt) {
    struct Case {
        const char* presses;  // 'i' zoom in (-0.1), 'o' zoom out (+0.1)
        float rate;
    };
    const Case cases[] = {
        {"i", 0.0f},  // already closest: stays at 0, the slider at 1
        {"o", 0.1f},
        {"ooi", 0.1f},
        {"oooooooooooo", 1.0f},  // clamped at the widest
        {"ooooooooooooi", 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        camera->zoomRate = 0.0f;
        for (const char* p = c.presses; *p; ++p) *p == 'i' ? zoom->CallBack_ZoomIn() : zoom->CallBack_ZoomOut();
        EXPECT_NEAR(camera->zoomRate, c.rate, 1e-5f);
        EXPECT_NEAR(Slider(), 1.0f - c.rate, 1e-5f);
        EXPECT_NEAR(camera->zoomValue, 40.0f + 40.0f * c.rate, 1e-3f);
    }
}

TEST_F(ZoomSliderTest, MovingTheSliderZoomsToOneMinusItsValueAtOnce) {
    zoom->zoomSlider->SetValue(0.75f);
    EXPECT_FLOAT_EQ(camera->zoomRate, 0.25f);
    EXPECT_FLOAT_EQ(camera->zoomValue, 50.0f);
    EXPECT_FLOAT_EQ(camera->zoomRate_forUI(), 60.0f / 50.0f);
    zoom->CallBack_ZoomOut();  // the next step starts from the slider's rate
    EXPECT_NEAR(camera->zoomRate, 0.35f, 1e-5f);
    EXPECT_NEAR(Slider(), 0.65f, 1e-5f);
}

TEST_F(ZoomSliderTest, TheFootersButtonsAndTrackAreBound) {
    engine::UiEventSystem::Tap(Centre("ZoomOut"));
    EXPECT_FLOAT_EQ(camera->zoomRate, 0.1f);
    engine::UiEventSystem::Tap(Centre("ZoomOut"));
    engine::UiEventSystem::Tap(Centre("ZoomIn"));
    EXPECT_NEAR(camera->zoomRate, 0.1f, 1e-5f);

    // Pressing the top of the track zooms fully in; its bottom fully out.
    const auto corners = zoom->zoomSlider->handleRect->parentRect()->WorldCorners();
    const glm::vec2 top = glm::vec2(corners[1] + corners[2]) * 0.5f;
    const glm::vec2 bottom = glm::vec2(corners[0] + corners[3]) * 0.5f;
    engine::UiEventSystem::Tap(top);
    EXPECT_FLOAT_EQ(Slider(), 1.0f);
    EXPECT_FLOAT_EQ(camera->zoomRate, 0.0f);
    EXPECT_FLOAT_EQ(camera->zoomValue, 40.0f);
    engine::UiEventSystem::Tap(bottom);
    EXPECT_FLOAT_EQ(Slider(), 0.0f);
    EXPECT_FLOAT_EQ(camera->zoomRate, 1.0f);
}
