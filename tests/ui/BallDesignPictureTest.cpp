// The shop picture of a ball design is painted from the balls' own material: its colour, stripes and glow.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/kit/BallDesignPicture.h"

namespace {

// Opaque, with highlight and rim light off, so that neither tints the pixels whose channels the
// tests compare.
engine::MaterialPtr Plastic(glm::vec3 color) {
    auto m = std::make_shared<engine::Material>();
    m->color = glm::vec4(color, 1.0f);
    m->specular = 0.0f;
    m->rim = 0.0f;
    return m;
}

// The front ball's middle column, top to bottom.
std::vector<glm::vec4> Column(const engine::Image& image) {
    std::vector<glm::vec4> out;
    // At 128 pixels this is column 57, rows 44 to 111. The ball's centre is near (57, 79) with a
    // radius of about 42, so the column stays inside it and every pixel should be opaque.
    const int x = static_cast<int>(0.45f * static_cast<float>(image.Width()));
    for (int y = static_cast<int>(0.35f * image.Height()); y < static_cast<int>(0.88f * image.Height()); ++y)
        out.push_back(image.At(x, y));
    return out;
}

TEST(BallDesignPictureTest, ThePictureTakesTheColourStripesAndGlowOfTheMaterial) {
    struct Case {
        const char* look;
        std::function<void(engine::Material&)> set;
        bool striped, halo;
    };
    const Case cases[] = {
        {"plain", [](engine::Material&) {}, false, false},
        {"stripes", [](engine::Material& m) { m.stripes = 4.0f;
             m.stripeColor = glm::vec3(0.1f, 0.1f, 0.9f); }, true, false},
        {"glow", [](engine::Material& m) { m.emissive = glm::vec3(0.5f, 0.0f, 0.0f); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        // A new material for each case, so stripes or glow set by one do not reach the next.
        engine::MaterialPtr m = Plastic({0.9f, 0.1f, 0.1f});
        c.set(*m);
        const engine::Image image = BallDesignPicture::Paint({m}, 128);
        int red = 0, blue = 0;
        for (const glm::vec4 p : Column(image)) {
            ASSERT_GT(p.a, 0.99f);
            // Compares channels instead of testing a level, so a darker shade of the same colour
            // still counts.
            red += p.r > 2.0f * p.b ? 1 : 0;
            blue += p.b > 2.0f * p.r ? 1 : 0;
        }
        EXPECT_GT(red, 5);
        // Checked both ways: an unstriped ball must not show more than five blue pixels either.
        EXPECT_EQ(blue > 5, c.striped);
        // Just beyond the ball's right edge: a glowing ball's halo, or nothing.
        const glm::vec4 beside = image.At(static_cast<int>((0.45f + 0.33f * 1.1f) * 128.0f), static_cast<int>((1.0f - 0.38f) * 128.0f));
        // The sample is at x = 104, while the ball ends near x = 99.8, so any opacity here comes
        // from the halo.
        EXPECT_EQ(beside.a > 0.05f, c.halo);
    }
}

TEST(BallDesignPictureTest, BackBallsShowTheOtherMaterials) {
    const engine::Image image =
        BallDesignPicture::Paint({Plastic({0.9f, 0.1f, 0.1f}), Plastic({0.1f, 0.9f, 0.1f}), Plastic({0.1f, 0.1f, 0.9f})}, 128);
    // The second material belongs to the left back ball, sampled at (30, 35), and the third to the
    // right one, at (99, 35). Both points lie outside the front ball, which would otherwise cover
    // them in red.
    const glm::vec4 left = image.At(static_cast<int>(0.24f * 128.0f), static_cast<int>((1.0f - 0.72f) * 128.0f));
    const glm::vec4 right = image.At(static_cast<int>(0.78f * 128.0f), static_cast<int>((1.0f - 0.72f) * 128.0f));
    EXPECT_GT(left.g, 2.0f * left.r);
    EXPECT_GT(right.b, 2.0f * right.r);
}

}  // namespace
