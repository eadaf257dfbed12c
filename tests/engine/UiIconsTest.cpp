/*
 * Checks the built-in icons, both as painted pictures and as sprites in the atlas, and then the
 * pixel format the atlas stores. The icon test walks the whole UiIcon range, while the atlas test
 * fills an atlas of its own with a tiny picture of known colours.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiSpriteAtlas.h"

using namespace engine;

namespace {

// Every icon paints a picture of its own that stays inside its frame, and lands in the atlas.
TEST(UiIcons, EveryIconIsDrawnInsideItsFrame) {
    // Holds whole pixel buffers, so an insert fails only when two icons match in every byte.
    std::set<std::vector<std::uint8_t>> seen;
    for (int i = 0; i < static_cast<int>(UiIcon::Count); ++i) {
        SCOPED_TRACE(i);
        const Image picture = UiIcons::Paint(static_cast<UiIcon>(i), 64);
        ASSERT_EQ(picture.Width(), 64);
        int covered = 0, edge = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float a = picture.At(x, y).a;
                if (a > 0.5f) ++covered;
                if ((x == 0 || y == 0 || x == 63 || y == 63) && a > 0.1f) ++edge;
            }
        // The integer division gives 409, so at least 410 pixels must be more than half opaque.
        EXPECT_GT(covered, 64 * 64 / 10);
        EXPECT_EQ(edge, 0);
        EXPECT_TRUE(seen.insert(picture.Pixels()).second) << "same picture as another icon";

        const UiSprite* sprite = UiIcons::Get(static_cast<UiIcon>(i));
        ASSERT_NE(sprite, nullptr);
        // Asking again returns the same sprite object, not a second copy.
        EXPECT_EQ(sprite, UiIcons::Get(static_cast<UiIcon>(i)));
        EXPECT_EQ(sprite->pixelSize, glm::ivec2(UiIcons::kPixels));
        EXPECT_LT(sprite->uvMin.x, sprite->uvMax.x);
        EXPECT_LT(sprite->uvMax.y, 1.0f);
    }
}

TEST(UiSpriteAtlas, StoresPremultipliedPixels) {
    UiSpriteAtlas atlas;
    Image picture(2, 1);
    auto& p = picture.Pixels();
    // Two RGBA pixels. Scaling the first by its alpha turns 255 into 128 and 128 into about 64;
    // the second has alpha 0, so its colour must vanish too.
    p = {255, 128, 0, 128, 10, 20, 30, 0};
    const UiSprite* s = atlas.Add(picture);
    ASSERT_NE(s, nullptr);
    const int x = static_cast<int>(s->uvMin.x * UiSpriteAtlas::kSize);
    const int y = static_cast<int>(s->uvMin.y * UiSpriteAtlas::kSize);
    const glm::vec4 first = atlas.image().At(x, y);
    EXPECT_NEAR(first.r, 128.0f / 255.0f, 1.0f / 255.0f);
    EXPECT_NEAR(first.g, 64.0f / 255.0f, 1.0f / 255.0f);
    EXPECT_NEAR(first.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(atlas.image().At(x + 1, y), glm::vec4(0.0f));
}

}  // namespace
