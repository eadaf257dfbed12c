#pragma once
#include "engine/app/Runtime.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Renderer;
class Window;

// Turns what a scene shows into a RenderFrame and draws it at the frame loop's render stage.
class SceneRenderer {
public:
    // The scene's active cameras, lights, mesh renderers, particles and texts. Seen through the main
    // camera (a default view when the scene has none); point lights beyond the renderer's limit are
    // the farthest from the camera.
    static void Gather(const Scene& scene, RenderFrame& frame);

    // `window` may be null (off-screen use: draw at Screen's size and read the frame back).
    SceneRenderer(Renderer& renderer, Window* window);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Adds the render stage to the runtime: gather and draw into the renderer's target. Later render
    // hooks (the UI) draw over it; Present then shows the result.
    void Attach(Runtime& runtime);
    void Detach();
    // Off: the stage only keeps Screen's size up to date (a run that wants only its last frame).
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }

    // Shows the last frame in the window (after the whole render stage); nothing off-screen.
    void Present();
    // Gathers and draws the scene now at the given size.
    void Draw(const Scene& scene, int width, int height);
    const RenderFrame& LastFrame() const { return frame_; }

private:
    void Stage();

    Renderer& renderer_;
    Window* window_;
    Runtime* runtime_ = nullptr;
    Runtime::HookId hook_ = 0;
    bool drawEveryFrame_ = true;
    RenderFrame frame_;
};

}  // namespace engine
