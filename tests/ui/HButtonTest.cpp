/*
 * Drives one HButton with pointer events at the screen's centre and steps time by hand to watch
 * its scale, click count and sound. The fixture builds the sound table, the sound manager and the
 * button; the tests then read the results through Scale, Sounds and clicks.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiSceneFixture.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "masterdata/DataBase.h"
#include "sound/SoundManager.h"
#include "ui/kit/HButton.h"

namespace {

class HButtonTest : public UiSceneFixture {
protected:
    HButtonTest() {
        Build([&](engine::SceneObject& root) {
            auto& db = root.scene().CreateObject("Managers").AddComponent<DataBase>();
            // Clip 10 is the number Sounds() returns once a source has been given this effect.
            db.mSO_SoundData->SoundData_SE.push_back({10, "button click", ClipRef{10}, 1.0f});
            sound = &root.scene().CreateObject("SoundManager").AddComponent<SoundManager>();
            engine::UiImage& image = engine::UiFactory::Image(root, "Button", glm::vec2(200.0f, 100.0f), glm::vec4(1.0f));
            button = &image.object().AddComponent<HButton>();
            button->onClick.AddListener([this] { ++clicks; });
        });
    }

    // The effect sources that were handed a clip.
    std::vector<int> Sounds() const {
        std::vector<int> clips;
        for (const auto& source : sound->SEsources)
            if (source->clip() != engine::AudioSource::kNoClip) clips.push_back(source->clip());
        return clips;
    }
    float Scale() const { return button->transform().localScale().x; }

    // The button sits at the screen's centre.
    const glm::vec2 centre{540.0f, 960.0f};
    HButton* button = nullptr;
    SoundManager* sound = nullptr;
    int clicks = 0;
};

TEST_F(HButtonTest, PressShrinksAndSoundsForcedReleaseGrowsBack) {
    sound->isSEPlayed = true;  // a forced effect plays inside the throttle window
    engine::UiEventSystem::PointerDown(centre);
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(Sounds(), std::vector<int>{10});
    // Five steps make 0.25 s, enough for the shrink to end; the exact comparison needs it to land
    // on 0.75 itself.
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 0.75f);
    engine::UiEventSystem::PointerUp(centre);
    // Counted right at the release, before another step runs.
    EXPECT_EQ(clicks, 1);
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(HButtonTest, ReleaseDuringTheShrinkEndsAtFullSize) {
    engine::UiEventSystem::PointerDown(centre);
    // A single 0.05 s step leaves the shrink still running when the release starts the growth. If
    // the shrink had the last word, the scale would end at 0.75 instead of 1.
    Step(0.05f);
    engine::UiEventSystem::PointerUp(centre);
    Step(0.05f, 6);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(HButtonTest, NotInteractablePressDoesNothingButReleaseStillScalesToOne) {
    button->SetInteractable(false);
    // 0.5 is neither the pressed 0.75 nor the full 1, so an ignored press and the later growth
    // both show in the scale.
    button->transform().SetLocalScale(glm::vec3(0.5f));
    engine::UiEventSystem::PointerDown(centre);
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(Sounds().empty());
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 0.5f);
    engine::UiEventSystem::PointerUp(centre);
    EXPECT_EQ(clicks, 0);
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 1.0f);
}

}  // namespace
