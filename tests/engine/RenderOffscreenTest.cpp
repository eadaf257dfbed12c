// Draws frames through the off-screen video driver (EGL, no display) and checks the pixels.
#include "engine/app/Window.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class RenderOffscreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Window::Options options;
        options.offscreen = true;
        options.width = kWidth;
        options.height = kHeight;
        std::string error;
        window_ = Window::Open(options, &error).release();
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = Renderer::Create({}, &error).release();
        ASSERT_NE(renderer_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete renderer_;
        renderer_ = nullptr;
        delete window_;
        window_ = nullptr;
    }

    // A camera above and in front of the origin, looking at it.
    static RenderFrame BaseFrame() {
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

    static int PixelsUnlike(const Image& image, glm::vec4 colour, float tolerance = 0.03f) {
        int n = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const glm::vec4 d = glm::abs(image.At(x, y) - colour);
                if (d.r > tolerance || d.g > tolerance || d.b > tolerance) ++n;
            }
        return n;
    }

    static std::string OutPath(const std::string& name) {
        const auto dir = std::filesystem::temp_directory_path() / "ballisles-render-test";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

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
        f.meshes.push_back({Primitives::Shared(s.shape).get(),
                            glm::rotate(glm::scale(glm::mat4(1.0f), glm::vec3(scale)), 0.4f, glm::vec3(0, 1, 0)), &red});
        const Image image = Draw(f);
        const int covered = PixelsUnlike(image, f.camera.background);
        EXPECT_GT(covered, kWidth * kHeight / 50) << "too few pixels drawn";
        // Lit: the shape is not one flat colour.
        glm::vec4 lo(1.0f), hi(0.0f);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const glm::vec4 c = image.At(x, y);
                if (glm::all(glm::lessThan(glm::abs(c - f.camera.background), glm::vec4(0.03f)))) continue;
                lo = glm::min(lo, c);
                hi = glm::max(hi, c);
            }
        EXPECT_GT(hi.r - lo.r, 0.05f) << "no shading";
        const std::string path = OutPath(std::string("primitive-") + s.name + ".png");
        ASSERT_TRUE(image.WritePng(path));
        EXPECT_GT(std::filesystem::file_size(path), 100u);
    }
}

}  // namespace
}  // namespace engine
