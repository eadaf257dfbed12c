// CPU cost of the UI pass per frame: lay the canvases out and build the batch (and, with a GL
// context, upload and draw it) with 200 floating coin texts over a header and a footer.
// Goal: well under 1 ms per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/app/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiPainter.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiRenderer.h"
#include "engine/uikit/UiText.h"

namespace {

// Header and footer strips with icons and counters, and 200 coin texts spread over the field.
void BuildScreen(engine::Scene& scene, std::vector<engine::UiRect*>& coinTexts) {
    using namespace engine;
    Scene::BuildScope scope(scene);
    UiCanvas& field = UiFactory::Canvas(scene, "Indicators", 0);
    UiCanvas& hud = UiFactory::Canvas(scene, "Hud", 1);
    for (float y : {1.0f, 0.0f}) {
        UiImage& strip = UiFactory::Image(hud.object(), "Strip", glm::vec2(0.0f, 220.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.9f));
        strip.rectTransform()->SetAnchors(glm::vec2(0.0f, y), glm::vec2(1.0f, y));
        strip.rectTransform()->SetPivot(glm::vec2(0.5f, y));
        strip.shape = UiShape::RoundedRect;
        strip.cornerRadius = 40.0f;
        for (int i = 0; i < 4; ++i) {
            UiImage& icon = UiFactory::Image(strip.object(), "Icon", glm::vec2(120.0f), glm::vec4(1.0f));
            icon.sprite = UiIcons::Get(static_cast<UiIcon>(i));
            icon.rectTransform()->SetAnchoredPosition(glm::vec2(-390.0f + 260.0f * static_cast<float>(i), 0.0f));
            UiText& count = UiFactory::Text(strip.object(), "Count", glm::vec2(200.0f, 60.0f), "123.4K", 56.0f);
            count.rectTransform()->SetAnchoredPosition(glm::vec2(-390.0f + 260.0f * static_cast<float>(i), -70.0f));
            count.outlineWidth = 0.3f;
        }
    }
    for (int i = 0; i < 200; ++i) {
        UiRect& holder = UiFactory::Node(field.object(), "CoinText", glm::vec2(300.0f, 80.0f));
        holder.SetAnchoredPosition(glm::vec2(static_cast<float>((i * 97) % 900) - 450.0f, static_cast<float>((i * 53) % 1500) - 750.0f));
        UiText& t = UiFactory::Text(holder.object(), "Text", glm::vec2(300.0f, 80.0f),
                                    "<size=75%>$</size>" + std::to_string(10 + i % 90) + ".3K", 64.0f);
        t.outlineWidth = 0.3f;
        coinTexts.push_back(t.rectTransform());
    }
}

// The texts rise every frame, as floating coin texts do.
void Rise(std::vector<engine::UiRect*>& texts, int frame) {
    for (engine::UiRect* r : texts)
        r->transform().SetLocalPosition(glm::vec3(0.0f, static_cast<float>(frame % 50), 0.0f));
}

void BM_UiPassBuild(benchmark::State& state) {
    engine::Screen::SetSize(1080, 1920);
    engine::Runtime runtime;
    std::vector<engine::UiRect*> texts;
    BuildScreen(runtime.scene(), texts);
    engine::UiBatch batch;
    int frame = 0;
    for (auto _ : state) {
        Rise(texts, ++frame);
        batch.Clear();
        engine::UiPainter::Paint(batch);
        benchmark::DoNotOptimize(batch.quads.data());
    }
    state.counters["quads"] = static_cast<double>(batch.quads.size());
}
BENCHMARK(BM_UiPassBuild)->Unit(benchmark::kMicrosecond);

// Build, upload and one instanced draw into a target `range(0)` pixels wide, with the GPU's work
// waited for outside the timing.
void BM_UiPassDraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    static std::unique_ptr<engine::Window> window;
    if (!window) {
        engine::Window::Options options;
        options.offscreen = true;
        options.width = 1080;
        options.height = 1920;
        window = engine::Window::Open(options);
    }
    auto drawer = window ? engine::UiRenderer::Create() : nullptr;
    if (!drawer) {
        state.SkipWithError("no GL context");
        return;
    }
    engine::Screen::SetSize(1080, 1920);
    engine::Runtime runtime;
    std::vector<engine::UiRect*> texts;
    BuildScreen(runtime.scene(), texts);
    engine::UiBatch batch;
    int frame = 0;
    for (auto _ : state) {
        Rise(texts, ++frame);
        batch.Clear();
        engine::UiPainter::Paint(batch);
        drawer->Draw(batch, width, width * 16 / 9);
        state.PauseTiming();
        engine::gl::Finish();
        state.ResumeTiming();
    }
}
// With Mesa's software rasterizer the "GPU" runs on the CPU too, partly on this thread: the small
// target shows the driver's share without most of the pixel work.
BENCHMARK(BM_UiPassDraw)->Arg(1080)->Arg(108)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
