// Draws UI frames with OpenGL through the off-screen video driver and checks the pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Image.h"
#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiPainter.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiRenderer.h"
#include "engine/uikit/UiText.h"
#include "OffscreenKit.h"
#include "UiFixture.h"

using namespace engine;

namespace {

constexpr int kWidth = 270;
constexpr int kHeight = 480;
const glm::vec4 kBack(0.1f, 0.2f, 0.6f, 1.0f);

class UiRenderOffscreenTest : public UiFixture {
protected:
    static void SetUpTestSuite() {
        std::string error;
        window_ = offscreen::OpenWindow(kWidth, kHeight, &error);  // kept open to the end of the process
        ASSERT_NE(window_, nullptr) << error;
        drawer_ = UiRenderer::Create(&error).release();
        ASSERT_NE(drawer_, nullptr) << error;
        gl::GenFramebuffers(1, &fbo_);
        gl::GenRenderbuffers(1, &color_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, color_);
        gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        ASSERT_EQ(gl::CheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<unsigned>(GL_FRAMEBUFFER_COMPLETE));
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    UiRenderOffscreenTest() { Screen::SetSize(kWidth, kHeight); }

    Image Draw() {
        UiBatch batch;
        UiPainter::Paint(batch);
        gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
        gl::Viewport(0, 0, kWidth, kHeight);
        gl::ClearColor(kBack.r, kBack.g, kBack.b, 1.0f);
        gl::Clear(GL_COLOR_BUFFER_BIT);
        drawer_->Draw(batch, kWidth, kHeight);
        Image image(kWidth, kHeight);
        std::vector<std::uint8_t> raw(image.Pixels().size());
        gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::ReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        const std::size_t row = static_cast<std::size_t>(kWidth) * 4u;
        for (int y = 0; y < kHeight; ++y)
            std::copy_n(raw.data() + static_cast<std::size_t>(kHeight - 1 - y) * row, row,
                        image.Pixels().data() + static_cast<std::size_t>(y) * row);
        return image;
    }
    // Colour at a screen point (lower-left origin, as the UI's).
    static glm::vec4 At(const Image& image, int x, int y) { return image.At(x, kHeight - 1 - y); }
    static void ExpectColour(glm::vec4 got, glm::vec4 want, float tolerance = 0.03f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }
    static std::string OutPath(const std::string& name) { return offscreen::OutPath("ballisles-ui-test", name); }

    static inline Window* window_ = nullptr;
    static inline UiRenderer* drawer_ = nullptr;
    static inline unsigned fbo_ = 0, color_ = 0;
};

TEST_F(UiRenderOffscreenTest, ShapesFillsAndGroupAlpha) {
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f), white(1.0f);
    UiGroupAlpha* group = nullptr;
    Build([&](SceneObject& root) {
        // 1080x1920 reference units on 270x480 pixels: a quarter.
        UiImage& rounded = UiFactory::Image(root, "Rounded", glm::vec2(400.0f, 400.0f), red);
        rounded.rectTransform()->SetAnchoredPosition(glm::vec2(-250.0f, 500.0f));
        rounded.shape = UiShape::RoundedRect;
        rounded.cornerRadius = 100.0f;
        UiImage& gauge = UiFactory::Image(root, "Gauge", glm::vec2(400.0f, 400.0f), white);
        gauge.rectTransform()->SetAnchoredPosition(glm::vec2(250.0f, 500.0f));
        gauge.shape = UiShape::Ellipse;
        gauge.fillMethod = UiFillMethod::Radial360;
        gauge.fillOrigin = 2;  // from the top, clockwise: the right half
        gauge.SetFillAmount(0.5f);
        UiImage& faded = UiFactory::Image(root, "Faded", glm::vec2(400.0f, 400.0f), white);
        faded.rectTransform()->SetAnchoredPosition(glm::vec2(0.0f, -400.0f));
        group = &faded.object().AddComponent<UiGroupAlpha>();
        group->SetAlpha(0.5f);
    });
    const Image image = Draw();
    image.WritePng(OutPath("shapes.png"));
    // Rounded square: centre (72.5, 365), half size 50 px, corner radius 25 px.
    ExpectColour(At(image, 72, 365), red);
    ExpectColour(At(image, 72 - 48, 365), red);
    ExpectColour(At(image, 72 - 47, 365 + 47), kBack);  // cut off by the rounding
    // Half gauge: centre (197.5, 365), radius 50 px.
    ExpectColour(At(image, 197 + 25, 365), white);
    ExpectColour(At(image, 197 - 25, 365), kBack);
    ExpectColour(At(image, 197 + 40, 365 + 40), kBack);  // outside the circle
    // Half alpha over the background.
    ExpectColour(At(image, 135, 140), (white + kBack) * 0.5f, 0.04f);
}

TEST_F(UiRenderOffscreenTest, TextAndIconsShow) {
    Build([&](SceneObject& root) {
        UiText& text = UiFactory::Text(root, "Text", glm::vec2(1000.0f, 200.0f), "<size=75%>$</size>12.3K", 160.0f);
        text.SetColor(glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
        text.outlineWidth = 0.3f;
        UiImage& coin = UiFactory::Image(root, "Coin", glm::vec2(300.0f), glm::vec4(1.0f));
        coin.sprite = UiIcons::Get(UiIcon::Coin);
        coin.rectTransform()->SetAnchoredPosition(glm::vec2(0.0f, 500.0f));
    });
    const Image image = Draw();
    image.WritePng(OutPath("text.png"));
    int yellow = 0, dark = 0;
    for (int y = 215; y < 265; ++y)
        for (int x = 10; x < 260; ++x) {
            const glm::vec4 c = At(image, x, y);
            if (c.r > 0.9f && c.g > 0.9f && c.b < 0.2f) ++yellow;
            if (c.r < 0.15f && c.g < 0.15f && c.b < 0.15f) ++dark;  // the outline
        }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(dark, 100);
    // The coin's gold at its centre (1080x1920 units: y 960 + 500 -> 365 px).
    const glm::vec4 gold = At(image, 135, 365 + 20);
    EXPECT_GT(gold.r, 0.85f);
    EXPECT_GT(gold.g, 0.55f);
    EXPECT_LT(gold.b, 0.5f);
}

// Ink of white text over the background, 0 to 1.
float Ink(glm::vec4 c) { return (c.r - kBack.r) / (1.0f - kBack.r); }

// The shapes met going down one column: ink (above 0.5) and background (below 0.25) in turn, with the
// row each starts at; the shades between change nothing, so a half-filled gap is no gap.
struct Stretch {
    bool ink;
    int top;
};
std::vector<Stretch> Column(const std::vector<std::vector<float>>& ink, int x) {
    std::vector<Stretch> out;
    for (int y = static_cast<int>(ink.size()) - 1; y >= 0; --y) {
        const float v = ink[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        if (v > 0.5f && (out.empty() || !out.back().ink)) out.push_back({true, y});
        if (v < 0.25f && !out.empty() && out.back().ink) out.push_back({false, y});
    }
    if (!out.empty() && !out.back().ink) out.pop_back();
    return out;
}

TEST_F(UiRenderOffscreenTest, SmallTextKeepsTheDotsOfIAndJAndTheDescenderOfG) {
    // Screen pixels per reference unit on this window.
    constexpr float kScale = 0.25f;
    constexpr int kBox = 44;  // pixels around each text's centre that hold it
    const char* texts[] = {"i", "j", "x", "g"};
    for (float pixels : {12.0f, 13.0f, 15.0f, 18.0f, 22.0f, 27.0f, 36.0f})
        for (float shift : {0.0f, 0.3f, 0.5f, 0.8f})
            for (bool bold : {true, false}) {
                const std::string name = std::to_string(static_cast<int>(pixels)) + "px" + (bold ? " bold" : "") +
                                         " shifted " + std::to_string(shift);
                SCOPED_TRACE(name);
                UiCanvas& canvas = Build([&](SceneObject& root) {
                    for (int k = 0; k < 4; ++k) {
                        UiText& t = UiFactory::Text(root, texts[k], glm::vec2(kBox / kScale), texts[k], pixels / kScale);
                        t.bold = bold;
                        t.SetColor(glm::vec4(1.0f));
                        t.rectTransform()->SetAnchoredPosition(
                            glm::vec2(static_cast<float>(60 * k - 90) / kScale, shift / kScale));
                    }
                });
                const Image image = Draw();
                canvas.object().SetActive(false);  // the next case draws alone
                // The boxes' centres: x 45, 105, 165 and 225 pixels, y 240 (the window's middle).
                std::vector<std::vector<std::vector<float>>> ink(4);
                for (int k = 0; k < 4; ++k) {
                    const int left = 45 + 60 * k - kBox / 2, bottom = 240 - kBox / 2;
                    for (int y = 0; y < kBox; ++y) {
                        ink[static_cast<std::size_t>(k)].emplace_back();
                        for (int x = 0; x < kBox; ++x)
                            ink[static_cast<std::size_t>(k)].back().push_back(Ink(At(image, left + x, bottom + y)));
                    }
                }
                // Dot, background, stem: in some column of i and of j.
                for (int k : {0, 1}) {
                    bool dotApart = false;
                    for (int x = 0; x < kBox; ++x) dotApart |= Column(ink[static_cast<std::size_t>(k)], x).size() >= 3;
                    EXPECT_TRUE(dotApart) << "the dot of " << texts[k] << " runs into its stem";
                }
                // The baseline: the lowest inked row of x.
                int baseline = kBox;
                for (int x = 0; x < kBox; ++x)
                    for (const Stretch& s : Column(ink[2], x)) {
                        if (!s.ink) continue;
                        int y = s.top;
                        while (y > 0 && ink[2][static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x)] > 0.5f) --y;
                        baseline = std::min(baseline, y);
                    }
                // g: in some column ink, background, ink with the background above the baseline (the bowl's
                // counter); in some column the same with the lower ink below the baseline (the bowl, the
                // opening under it, the tail).
                bool counter = false, tail = false;
                for (int x = 0; x < kBox; ++x) {
                    const std::vector<Stretch> down = Column(ink[3], x);
                    for (std::size_t n = 1; n + 1 < down.size(); n += 2) {
                        counter |= down[n].top >= baseline;
                        tail |= down[n + 1].top < baseline;
                    }
                }
                EXPECT_TRUE(counter) << "the bowl of g fills";
                EXPECT_TRUE(tail) << "the tail of g runs into its bowl (baseline at row " << baseline << ")";
                if (HasFailure()) {
                    image.WritePng(OutPath("small text " + name + ".png"));
                    return;
                }
            }
}

}  // namespace
