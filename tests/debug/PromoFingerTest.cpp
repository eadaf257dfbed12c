// The finger overlay follows the pointer, straightens on press and leans back on release, and lets every tap
// through to the screens below it.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "debug/BuildPromoFinger.h"
#include "debug/ForPV_MoveFinger.h"
#include "engine/app/GameHost.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiButton.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiImage.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;

class PromoFingerTest : public ::testing::Test {
protected:
    PromoFingerTest() {
        engine::Screen::SetSize(1080, 1920);
        engine::UiEventSystem::Reset();
        engine::Input::Reset();
    }
    ~PromoFingerTest() override {
        host.reset();
        engine::Input::Reset();
        engine::UiEventSystem::Reset();
    }

    // The overlay over a canvas with one button at the screen's centre; the finger starts at `start`.
    void Build(glm::vec3 start = glm::vec3(0.0f), bool lockX = false, bool lockY = false) {
        host.reset();  // a fresh host and scene for each build
        engine::Input::Reset();
        host = std::make_unique<engine::GameHost>();
        host->Load([&](engine::Scene& scene) {
            engine::SceneObject& below = engine::UiFactory::Canvas(scene, "Canvas").object();
            engine::UiImage& image =
                engine::UiFactory::Image(below, "Button", glm::vec2(300.0f), glm::vec4(1.0f));
            button = &image.object().AddComponent<engine::UiButton>();
            button->onClick.AddListener([this] { ++clicks; });
            finger = &BuildPromoFinger(scene);
            finger->trans_finger->transform().SetLocalPosition(start);
            finger->flag_x_Lock = lockX;
            finger->flag_y_Lock = lockY;
        });
    }
    void Run(float seconds) { host->runtime().StepSeconds(seconds, kFrame); }

    glm::vec3 FingerWorld() const { return finger->trans_finger->transform().position(); }
    float TiltDegrees() const {
        const glm::quat q = finger->obj_finger->transform().localRotation();
        const glm::vec3 e = glm::degrees(glm::eulerAngles(q));
        return e.z;
    }
    float CircleAlpha() const { return finger->CG_circle->alpha(); }

    std::unique_ptr<engine::GameHost> host;
    ForPV_MoveFinger* finger = nullptr;
    engine::UiButton* button = nullptr;
    int clicks = 0;
};

TEST_F(PromoFingerTest, FollowsThePointerWithTheAxesLockedAsSetAndZAlwaysZero) {
    // Screen points are pixels from the lower-left; the canvas maps 1:1 at 1080x1920, centred.
    const glm::vec3 start{100.0f, 200.0f, 5.0f};
    const glm::vec2 startOnScreen{540.0f + start.x, 960.0f + start.y};
    const glm::vec2 pointer{300.0f, 400.0f};
    struct Case {
        const char* what;
        bool lockX, lockY;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {"no lock", false, false, pointer},
        {"x locked: moves only up and down", true, false, {startOnScreen.x, pointer.y}},
        {"y locked: moves only sideways", false, true, {pointer.x, startOnScreen.y}},
        {"both locked: stays", true, true, startOnScreen},
    };
    for (const Case& c : cases) {
        Build(start, c.lockX, c.lockY);
        engine::Input::Move(pointer);
        Run(0.1f);
        EXPECT_EQ(glm::vec2(FingerWorld()), c.expected) << c.what;
        EXPECT_EQ(finger->trans_finger->transform().localPosition().z, 0.0f) << c.what;
    }
}

TEST_F(PromoFingerTest, PressStraightensAndShowsTheCircleUntilRelease) {
    Build();
    EXPECT_NEAR(TiltDegrees(), ForPV_MoveFinger::kReleasedTilt, 1e-3f);
    EXPECT_EQ(CircleAlpha(), 0.0f);
    engine::Input::Press({540.0f, 960.0f});
    Run(0.5f);
    EXPECT_NEAR(TiltDegrees(), 0.0f, 1e-3f);
    EXPECT_EQ(CircleAlpha(), 1.0f);
    engine::Input::Release({540.0f, 960.0f});
    Run(0.5f);
    EXPECT_NEAR(TiltDegrees(), -10.0f, 1e-3f);
    EXPECT_EQ(CircleAlpha(), 0.0f);
}

TEST_F(PromoFingerTest, TapShorterThanTheTurnEndsLeaningBackWithTheCircleHidden) {
    Build();
    engine::Input::Press({540.0f, 960.0f});
    Run(0.1f);
    // The press tweens are half way when the release starts its own beside them.
    EXPECT_GT(TiltDegrees(), -10.0f + 1e-3f);
    EXPECT_GT(CircleAlpha(), 0.0f);
    engine::Input::Release({540.0f, 960.0f});
    Run(0.15f);  // the press turn has ended, the release turn still runs
    EXPECT_GT(TiltDegrees(), -10.0f + 1e-3f);
    Run(0.35f);
    EXPECT_NEAR(TiltDegrees(), -10.0f, 1e-3f);
    EXPECT_EQ(CircleAlpha(), 0.0f);
}

TEST_F(PromoFingerTest, TapsGoThroughTheFingerToTheScreensBelow) {
    Build();
    const glm::vec2 centre{540.0f, 960.0f};
    engine::Input::Move(centre);
    Run(0.1f);  // the finger and its circle now lie over the button
    engine::Input::Press(centre);
    Run(0.1f);
    engine::Input::Release(centre);
    Run(0.1f);
    EXPECT_EQ(clicks, 1);
    // Away from the button the finger is no UI at all: taps there reach the play field.
    const glm::vec2 field{200.0f, 300.0f};
    engine::Input::Move(field);
    Run(0.1f);
    EXPECT_FALSE(engine::UiEventSystem::IsPointerOverUi(field));
    EXPECT_EQ(engine::UiEventSystem::Raycast(centre), static_cast<engine::UiGraphic*>(button->object().GetComponent<engine::UiImage>()));
}

}  // namespace
