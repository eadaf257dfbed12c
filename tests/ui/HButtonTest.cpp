#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "ui/HButton.h"
#include "UiSceneFixture.h"

namespace {

class HButtonTest : public UiSceneFixture {
protected:
    HButtonTest() {
        HButton::playSE = [this](int index, bool forced) { sounds.emplace_back(index, forced); };
        Build([&](engine::SceneObject& root) {
            engine::UiImage& image = engine::UiFactory::Image(root, "Button", glm::vec2(200.0f, 100.0f), glm::vec4(1.0f));
            button = &image.object().AddComponent<HButton>();
            button->onClick.AddListener([this] { ++clicks; });
        });
    }
    ~HButtonTest() override { HButton::playSE = nullptr; }

    float Scale() const { return button->transform().localScale().x; }

    // The button sits at the screen's centre.
    const glm::vec2 centre{540.0f, 960.0f};
    HButton* button = nullptr;
    std::vector<std::pair<int, bool>> sounds;
    int clicks = 0;
};

TEST_F(HButtonTest, PressShrinksAndSoundsReleaseGrowsBack) {
    engine::UiEventSystem::PointerDown(centre);
    EXPECT_TRUE(button->pressed());
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], std::make_pair(10, true));
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 0.75f);
    engine::UiEventSystem::PointerUp(centre);
    EXPECT_EQ(clicks, 1);
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(HButtonTest, ReleaseDuringTheShrinkEndsAtFullSize) {
    engine::UiEventSystem::PointerDown(centre);
    Step(0.05f);
    engine::UiEventSystem::PointerUp(centre);
    Step(0.05f, 6);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(HButtonTest, NotInteractablePressDoesNothingButReleaseStillScalesToOne) {
    button->SetInteractable(false);
    button->transform().SetLocalScale(glm::vec3(0.5f));
    engine::UiEventSystem::PointerDown(centre);
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(sounds.empty());
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 0.5f);
    engine::UiEventSystem::PointerUp(centre);
    EXPECT_EQ(clicks, 0);
    Step(0.05f, 5);
    EXPECT_EQ(Scale(), 1.0f);
}

}  // namespace
