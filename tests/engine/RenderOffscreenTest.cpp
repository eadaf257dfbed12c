// Draws frames through the off-screen video driver (EGL, no display) and checks the pixels.
#include "engine/app/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

#include "OffscreenKit.h"

namespace engine {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

// One window and one renderer serve the whole suite. LastStats and ReadPixels therefore refer to
// the latest Render, whichever test made it, and a test must read them before it draws again.
class RenderOffscreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // GL calls need a current context, so the window is opened before the renderer is created.
        // If it fails, the ASSERT returns from here and Create is not reached.
        window_ = offscreen::OpenWindow(kWidth, kHeight, &error);
        ASSERT_NE(window_, nullptr) << error;
        // release() gives up ownership to a plain static pointer. Nothing here deletes it, so the
        // renderer lasts until the process ends.
        renderer_ = Renderer::Create({}, &error).release();
        ASSERT_NE(renderer_, nullptr) << error;
    }

    // A camera above and in front of the origin, looking at it.
    static RenderFrame BaseFrame() {
        // Returned by value with no meshes, texts or particles added, so each test can alter its
        // own copy.
        RenderFrame f;
        f.camera.position = glm::vec3(0.0f, 3.0f, -6.0f);
        f.camera.rotation = CameraView::LookRotation(f.camera.position, glm::vec3(0.0f));
        f.camera.fieldOfView = 50.0f;
        f.camera.background = glm::vec4(0.55f, 0.78f, 0.95f, 1.0f);
        return f;
    }

    static Image Draw(const RenderFrame& f) {
        renderer_->Render(f, kWidth, kHeight);
        return renderer_->ReadPixels();
    }

    // Counts a pixel once if red, green or blue is off by more than the tolerance; alpha is
    // ignored. The default 0.03 is between 7 and 8 steps of an 8-bit channel, which leaves room
    // for rounding.
    static int PixelsUnlike(const Image& image, glm::vec4 colour, float tolerance = 0.03f) {
        int n = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const glm::vec4 d = glm::abs(image.At(x, y) - colour);
                if (d.r > tolerance || d.g > tolerance || d.b > tolerance) ++n;
            }
        return n;
    }

    static std::string OutPath(const std::string& name) { return offscreen::OutPath("ballisles-render-test", name); }

    static inline Window* window_ = nullptr;
    static inline Renderer* renderer_ = nullptr;
};

TEST_F(RenderOffscreenTest, WindowHasPortraitDrawableWithoutDisplay) {
    EXPECT_TRUE(window_->Offscreen());
    EXPECT_EQ(window_->DrawableSize(), glm::ivec2(kWidth, kHeight));
}

TEST_F(RenderOffscreenTest, EmptyFrameIsTheBackgroundColour) {
    RenderFrame f = BaseFrame();
    const Image image = Draw(f);
    ASSERT_EQ(image.Width(), kWidth);
    ASSERT_EQ(image.Height(), kHeight);
    EXPECT_EQ(PixelsUnlike(image, f.camera.background), 0);
}

TEST_F(RenderOffscreenTest, EachPrimitiveRendersAndWritesPng) {
    const struct {
        Primitives::Shape shape;
        const char* name;
    } shapes[] = {{Primitives::Shape::Box, "box"},
                  {Primitives::Shape::Sphere, "sphere"},
                  {Primitives::Shape::Cylinder, "cylinder"},
                  {Primitives::Shape::Cone, "cone"},
                  {Primitives::Shape::Torus, "torus"},
                  {Primitives::Shape::RoundedBox, "rounded-box"},
                  {Primitives::Shape::RoundedPlatform, "rounded-platform"},
                  {Primitives::Shape::Plane, "plane"}};
    Material red;
    red.color = glm::vec4(0.95f, 0.35f, 0.3f, 1.0f);
    for (const auto& s : shapes) {
        SCOPED_TRACE(s.name);
        RenderFrame f = BaseFrame();
        const float scale = s.shape == Primitives::Shape::RoundedPlatform ? 0.6f : 2.0f;
        // The frame holds plain pointers to mesh and material, so both must outlive Draw. The turn
        // of 0.4 radians, about 23 degrees, keeps the box from facing the camera squarely.
        f.meshes.push_back({Primitives::Shared(s.shape).get(),
                            glm::rotate(glm::scale(glm::mat4(1.0f), glm::vec3(scale)), 0.4f, glm::vec3(0, 1, 0)), &red});
        const Image image = Draw(f);
        const int covered = PixelsUnlike(image, f.camera.background);
        // 270 * 480 / 50 = 2592 pixels.
        EXPECT_GT(covered, kWidth * kHeight / 50) << "too few pixels drawn";
        // Lit: the shape is not one flat colour.
        glm::vec4 lo(1.0f), hi(0.0f);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const glm::vec4 c = image.At(x, y);
                // Background pixels are left out, or their colour would widen the range and hide a
                // flat shape. If nothing was drawn, lo stays 1 and hi stays 0, and the check below
                // fails too.
                if (glm::all(glm::lessThan(glm::abs(c - f.camera.background), glm::vec4(0.03f)))) continue;
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
        EXPECT_GT(hi.r - lo.r, 0.05f) << "no shading";
        const std::string path = OutPath(std::string("primitive-") + s.name + ".png");
        // Asserted rather than expected, because file_size throws when the file does not exist.
        ASSERT_TRUE(image.WritePng(path));
        EXPECT_GT(std::filesystem::file_size(path), 100u);
    }
}

// Mean colour of a square of pixels around (x, y), y from the top.
glm::vec4 Mean(const Image& image, int cx, int cy, int half = 3) {
    // Averages (2 * half + 1) squared pixels, 49 by default and 9 for half = 1, which evens out
    // noise at a single pixel. The square is not clipped, so the caller must keep it inside the
    // image.
    glm::vec4 sum(0.0f);
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x, ++n) sum += image.At(x, y);
    return sum / static_cast<float>(n);
}

float Brightness(glm::vec4 c) { return (c.r + c.g + c.b) / 3.0f; }

// Screen pixel of a world point, y from the top as in Image.
glm::ivec2 PixelOf(const RenderFrame& f, glm::vec3 world) {
    // WorldToScreen counts y from the bottom and Image from the top, hence the flip: s.y = 0.4
    // gives row 479 and s.y = 479.6 gives row 0. A point outside the view gives a pixel outside
    // the image.
    const glm::vec3 s = f.camera.WorldToScreen(world, glm::vec2(kWidth, kHeight));
    return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
}

TEST_F(RenderOffscreenTest, ManyBallsOfOneMeshAreOneDraw) {
    RenderFrame f = BaseFrame();
    f.camera.position = glm::vec3(0, 30, -30);
    f.camera.rotation = CameraView::LookRotation(f.camera.position, glm::vec3(0.0f));
    // Sized once and never grown, since the meshes below keep pointers to its elements. Six
    // colours show that a shared draw does not depend on a shared material.
    std::vector<Material> materials(6);
    for (std::size_t i = 0; i < materials.size(); ++i)
        materials[i].color = glm::vec4(0.2f + 0.13f * static_cast<float>(i), 0.5f, 0.9f - 0.1f * static_cast<float>(i), 1.0f);
    const Mesh* sphere = Primitives::Shared(Primitives::Shape::Sphere).get();
    for (int i = 0; i < 2000; ++i) {
        // A grid of 50 columns and 40 rows, 0.4 apart: i = 123 is column 23 of row 2, at x = -0.8
        // and z = -7.2.
        const glm::vec3 p(static_cast<float>(i % 50) * 0.4f - 10.0f, 0.0f, static_cast<float>(i / 50) * 0.4f - 8.0f);
        f.meshes.push_back({sphere, glm::scale(glm::translate(glm::mat4(1.0f), p), glm::vec3(0.35f)),
                            &materials[static_cast<std::size_t>(i) % materials.size()], true});
    }
    const Image image = Draw(f);
    const Renderer::Stats& stats = renderer_->LastStats();
    // Each ball must be counted exactly once, as drawn or as culled.
    EXPECT_EQ(stats.meshInstances + stats.culled, 2000);
    EXPECT_GT(stats.meshInstances, 1000);
    // Instanced: one draw per detail level of the sphere in use and one for all shadows, not 2000.
    EXPECT_LE(stats.drawCalls, 4);
    EXPECT_GT(stats.shadows, 1000);
    EXPECT_GT(PixelsUnlike(image, f.camera.background), kWidth * kHeight / 10);
    image.WritePng(OutPath("balls-2000.png"));
}

TEST_F(RenderOffscreenTest, OutsideTheViewIsCulled) {
    RenderFrame f = BaseFrame();
    Material m;
    // The camera stands at z = -6 and looks towards +z, so a box at z = -20 is well behind it.
    f.meshes.push_back({Primitives::Shared(Primitives::Shape::Box).get(), glm::translate(glm::mat4(1.0f), {0, 0, -20}), &m});
    const Image image = Draw(f);
    EXPECT_EQ(renderer_->LastStats().culled, 1);
    EXPECT_EQ(PixelsUnlike(image, f.camera.background), 0);
}

TEST_F(RenderOffscreenTest, LightsEmissionAndShadowsChangeThePixels) {
    // A grey floor seen from above, probed at one spot under each variation.
    Material floor;
    floor.color = glm::vec4(0.6f, 0.6f, 0.6f, 1.0f);
    // Highlight and rim are switched off so that the probed brightness comes from the lights under
    // test and not from the viewing angle.
    floor.specular = 0.0f;
    floor.rim = 0.0f;
    // Captures floor by reference, and every frame it makes points to that one material. Changing
    // floor later would change all of them.
    auto frame = [&] {
        RenderFrame f = BaseFrame();
        // The small z offset keeps the view direction from being exactly parallel to world up.
        f.camera.position = glm::vec3(0, 8, -0.01f);
        f.camera.rotation = CameraView::LookRotation(f.camera.position, glm::vec3(0.0f));
        f.directionalLight.direction = glm::vec3(0, -1, 0);
        f.meshes.push_back({Primitives::Shared(Primitives::Shape::Plane).get(),
                            glm::scale(glm::mat4(1.0f), glm::vec3(20.0f)), &floor});
        return f;
    };
    const glm::vec3 spot(1.2f, 0.0f, 0.0f);
    RenderFrame plainFrame = frame();
    // The frames from frame() share one camera, so this pixel is valid for the lamp, range,
    // intensity and glow probes too.
    const glm::ivec2 px = PixelOf(plainFrame, spot);
    const float plain = Brightness(Mean(Draw(plainFrame), px.x, px.y));

    RenderFrame lamp = frame();
    lamp.pointLights.push_back({spot + glm::vec3(0, 0.5f, 0), glm::vec3(1.0f, 0.6f, 0.2f), 1.0f, 3.0f});
    const glm::vec4 lit = Mean(Draw(lamp), px.x, px.y);
    EXPECT_GT(Brightness(lit), plain + 0.05f) << "a lamp brightens what is in range";
    EXPECT_GT(lit.r, lit.b + 0.05f) << "in the lamp's colour";

    RenderFrame far = lamp;
    // The lamp hangs 0.5 above the floor, so with a range of 0.3 it reaches no part of it.
    far.pointLights[0].range = 0.3f;
    EXPECT_NEAR(Brightness(Mean(Draw(far), px.x, px.y)), plain, 0.02f) << "out of range adds nothing";

    RenderFrame dim = frame();
    dim.directionalLight.intensity = 0.2f;
    EXPECT_LT(Brightness(Mean(Draw(dim), px.x, px.y)), plain - 0.1f) << "the main light's intensity counts";

    RenderFrame ball = frame();
    Material white;
    // Scale is applied before translation, so the ball shrinks about its own centre and still sits
    // 0.6 above the spot.
    ball.meshes.push_back({Primitives::Shared(Primitives::Shape::Sphere).get(),
                           glm::scale(glm::translate(glm::mat4(1.0f), spot + glm::vec3(0, 0.6f, 0)), glm::vec3(0.5f)), &white,
                           true});
    // Just beside the ball, on the floor, the blob shadow darkens it.
    const glm::ivec2 beside = PixelOf(ball, spot - glm::vec3(0.3f, 0.0f, 0.0f));
    // The reference is the same pixel in the frame without the ball. A half of 1 keeps the probe
    // narrow, so that it stays on the floor beside the ball.
    const float unshadowed = Brightness(Mean(Draw(plainFrame), beside.x, beside.y, 1));
    const float shadowed = Brightness(Mean(Draw(ball), beside.x, beside.y, 1));
    EXPECT_LT(shadowed, unshadowed - 0.05f);
    // meshes[0] is the floor and meshes[1] the ball. With the ball still there but its shadow off,
    // the brightness must return, which shows that the shadow and not the ball darkened the floor.
    ball.meshes[1].blobShadow = false;
    EXPECT_NEAR(Brightness(Mean(Draw(ball), beside.x, beside.y, 1)), unshadowed, 0.02f);

    RenderFrame glow = frame();
    Material bulb;
    bulb.color = glm::vec4(0.2f, 0.2f, 0.2f, 1.0f);
    bulb.emissive = glm::vec3(0.8f, 0.7f, 0.3f);
    glow.meshes.push_back({Primitives::Shared(Primitives::Shape::Sphere).get(),
                           glm::translate(glm::mat4(1.0f), spot + glm::vec3(0, 0.6f, 0)), &bulb});
    // With the main light at zero, a base colour of 0.2 cannot give a red above 0.75; the emissive
    // 0.8 has to supply it.
    glow.directionalLight.intensity = 0.0f;
    // px was worked out for the floor, but the bulb covers it: from a height of 8, the line
    // through the bulb's centre meets the floor at x = 1.2 * 8 / 7.4, about 1.3, close to the spot
    // at 1.2.
    const glm::vec4 bright = Mean(Draw(glow), px.x, px.y, 1);
    EXPECT_GT(bright.r, 0.75f) << "emission shows without any light";
}

// Stripes: bands of the second colour from the bottom of a mesh to its top, turning with it.
TEST_F(RenderOffscreenTest, StripesBandASphereAlongItsOwnAxis) {
    Material ball;
    ball.color = glm::vec4(0.9f, 0.1f, 0.1f, 1.0f);
    ball.stripeColor = glm::vec3(0.1f, 0.1f, 0.9f);
    ball.specular = 0.0f;
    ball.rim = 0.0f;
    // Bluish and reddish pixels down the middle of a big ball.
    auto count = [&](float stripes, float turnDegrees) {
        ball.stripes = stripes;
        RenderFrame f = BaseFrame();
        f.meshes.push_back({Primitives::Shared(Primitives::Shape::Sphere).get(),
                            glm::rotate(glm::scale(glm::mat4(1.0f), glm::vec3(3.0f)), glm::radians(turnDegrees),
                                        glm::vec3(0.0f, 0.0f, 1.0f)),
                            &ball});
        const Image image = Draw(f);
        const glm::ivec2 centre = PixelOf(f, glm::vec3(0.0f));
        glm::ivec2 n(0);
        for (int y = centre.y - 60; y <= centre.y + 60; ++y) {
            const glm::vec4 c = image.At(centre.x, y);
            // A ratio holds under shading, which scales both channels: 0.9 to 0.1 and a half-lit
            // 0.45 to 0.05 both pass. A blended pixel at a band's edge may count as neither.
            n.x += c.r > 2.0f * c.b ? 1 : 0;
            n.y += c.b > 2.0f * c.r ? 1 : 0;
        }
        return n;
    };
    const glm::ivec2 plain = count(0.0f, 0.0f);
    // Not all 121 pixels are required, so a few may fail the ratio. No bluish pixel is allowed,
    // since zero stripes must leave the second colour out entirely.
    EXPECT_GT(plain.x, 100);
    EXPECT_EQ(plain.y, 0);
    const glm::ivec2 striped = count(3.0f, 0.0f);
    EXPECT_GT(striped.x, 20);
    EXPECT_GT(striped.y, 20);
    // Turned a quarter, the bands stand upright: the middle column runs along one band of base colour.
    const glm::ivec2 turned = count(3.0f, 90.0f);
    // Compared with the upright ball rather than with zero, because the column may still touch a
    // neighbouring band.
    EXPECT_LT(turned.y, striped.y / 2);
}

TEST_F(RenderOffscreenTest, SeeThroughSurfaceBlendsWithWhatIsBehind) {
    Material back, glass;
    // The colours mirror each other, 0.9 red here and 0.9 blue on the glass. One opaque surface
    // alone would be strong in one channel and weak in the other, so the test asks for both.
    back.color = glm::vec4(0.9f, 0.1f, 0.1f, 1.0f);
    glass.color = glm::vec4(0.1f, 0.1f, 0.9f, 0.5f);
    RenderFrame f = BaseFrame();
    f.meshes.push_back({Primitives::Shared(Primitives::Shape::Box).get(), glm::translate(glm::mat4(1.0f), {0, 0, 1}), &back});
    f.meshes.push_back({Primitives::Shared(Primitives::Shape::Box).get(), glm::translate(glm::mat4(1.0f), {0, 0.5f, -1.5f}), &glass});
    const glm::ivec2 px = PixelOf(f, {0, 0.5f, -1.5f});
    const glm::vec4 c = Mean(Draw(f), px.x, px.y, 1);
    EXPECT_GT(c.r, 0.15f);
    EXPECT_GT(c.b, 0.15f);
}

TEST_F(RenderOffscreenTest, TextAndParticlesDraw) {
    RenderFrame f = BaseFrame();
    RenderFrame::Text label;
    label.text = "x2";
    label.position = glm::vec3(0, 1, 0);
    label.size = 1.0f;
    f.texts.push_back(label);
    Image image = Draw(f);
    // More than one glyph means that both characters of "x2" were drawn.
    EXPECT_GT(renderer_->LastStats().glyphs, 1);
    const int textPixels = PixelsUnlike(image, f.camera.background);
    EXPECT_GT(textPixels, 200);
    image.WritePng(OutPath("text.png"));

    // Clears the label so that the next pixel count comes from the particles alone.
    f.texts.clear();
    // Ten columns and five rows, 0.3 apart: i = 37 goes to x = 0.6, y = 0.9.
    for (int i = 0; i < 50; ++i)
        f.particles.push_back({glm::vec3(static_cast<float>(i % 10) * 0.3f - 1.5f, static_cast<float>(i / 10) * 0.3f, 0.0f),
                               0.2f, glm::vec4(1.0f, 0.9f, 0.2f, 1.0f)});
    image = Draw(f);
    EXPECT_EQ(renderer_->LastStats().particles, 50);
    // Asks for 1000 pixels, an average of 20 for each particle.
    EXPECT_GT(PixelsUnlike(image, f.camera.background), 50 * 20);
}

TEST_F(RenderOffscreenTest, WhatIsDrawnOverTheTargetIsReadBack) {
    RenderFrame f = BaseFrame();
    // Draws first so that the target already has this size when BindTarget reports it.
    Draw(f);
    EXPECT_EQ(renderer_->BindTarget(), glm::ivec2(kWidth, kHeight));
    // Clears with direct GL calls, outside Render, so ReadPixels must fetch what the target holds
    // now and not the image of the last frame.
    gl::ClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(PixelsUnlike(renderer_->ReadPixels(), glm::vec4(1, 0, 0, 1)), 0);
    EXPECT_EQ(PixelsUnlike(Draw(f), f.camera.background), 0) << "the next frame starts clean";
}

TEST_F(RenderOffscreenTest, TargetFollowsTheRequestedSize) {
    RenderFrame f = BaseFrame();
    // Width and height both change, and the shape turns from portrait to landscape. Going back to
    // the usual size afterwards covers growing as well as shrinking.
    renderer_->Render(f, 100, 60);
    Image image = renderer_->ReadPixels();
    EXPECT_EQ(image.Width(), 100);
    EXPECT_EQ(image.Height(), 60);
    renderer_->Render(f, kWidth, kHeight);
    EXPECT_EQ(renderer_->ReadPixels().Width(), kWidth);
}

TEST(RenderWindowTest, NoDisplayOnlyWhenSdlFellBackByItself) {
    // The answer depends on both inputs: "offscreen" counts as no display unless it was requested,
    // while a real driver such as "x11" does not count even when off-screen was requested.
    const struct {
        const char* driver;
        bool offscreenRequested;
        bool noDisplay;
    } cases[] = {{"x11", false, false},       {"wayland", false, false},  {"offscreen", false, true},
                 {"dummy", false, true},      {"offscreen", true, false}, {"x11", true, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Window::NoDisplay(c.driver, c.offscreenRequested), c.noDisplay) << c.driver << " " << c.offscreenRequested;
}

}  // namespace
}  // namespace engine
