#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/app/Runtime.h"
#include "engine/uikit/UiBatch.h"

namespace engine {

class UiRenderer;

// Connects the UI to the frame loop:
//  - input stage: the primary pointer's press, moves and release (engine/input/Input) go to the UI
//    controls, and Input's over-UI hook answers from the UI's pointer test. Create it after the
//    InputSystem, so that its input hook runs after the pointer's transition was taken.
//  - render stage: the UI frame is built (UiPainter); with a drawer, it is drawn over the 3D pass.
class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Starts drawing (needs a current GL context). `bindTarget` binds the framebuffer the 3D pass drew
    // into and gives its size in pixels; it is called at the render stage, after the 3D pass.
    bool EnableDrawing(std::function<glm::ivec2()> bindTarget);

    // The last frame's quads.
    const UiBatch& batch() const { return batch_; }

    // The input stage and the render stage (the hooks call them).
    void RunInput();
    void RunRender();

private:
    Runtime& runtime_;
    Runtime::HookId inputHook_ = 0;
    Runtime::HookId renderHook_ = 0;
    UiBatch batch_;
    std::unique_ptr<UiRenderer> drawer_;
    std::function<glm::ivec2()> bindTarget_;
    bool held_ = false;
};

}  // namespace engine
