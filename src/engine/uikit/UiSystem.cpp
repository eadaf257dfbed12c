/*
 * Runs the UI at two stages of the frame: pointer state becomes UI events at input, and the batch
 * is rebuilt and drawn at render. Painting works without a drawer; drawing starts once
 * EnableDrawing has succeeded.
 */
#include "engine/uikit/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiPainter.h"
#include "engine/uikit/UiRenderer.h"

namespace engine {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
    inputHook_ = runtime_.AddStageHook(Runtime::Stage::Input, [this] { RunInput(); });
    renderHook_ = runtime_.AddStageHook(Runtime::Stage::Render, [this] { RunRender(); });
    UiEventSystem::Reset();
    Input::SetPointerOverUiHook([](std::int64_t) { return UiEventSystem::IsPointerOverUi(Input::pointerPosition()); });
}

UiSystem::~UiSystem() {
    // The hooks capture this object, so they must be gone before it is.
    runtime_.RemoveStageHook(inputHook_);
    runtime_.RemoveStageHook(renderHook_);
    Input::SetPointerOverUiHook(nullptr);
    UiEventSystem::Reset();
}

bool UiSystem::EnableDrawing(std::function<glm::ivec2()> bindTarget) {
    std::string error;
    drawer_ = UiRenderer::Create(&error);
    if (!drawer_) {
        Log::Error("UI drawing is off: " + error);
        return false;
    }
    bindTarget_ = std::move(bindTarget);
    return true;
}

void UiSystem::RunInput() {
    const glm::vec2 p = Input::pointerPosition();
    const std::int64_t id = Input::firstTouchId();
    if (Input::pointerDown()) {
        UiEventSystem::PointerDown(p, id);
        held_ = true;
    } else if (Input::pointerUp()) {
        // A release is passed on only if its press was, so one that began before this object
        // existed is dropped.
        if (held_) UiEventSystem::PointerUp(p, id);
        held_ = false;
    } else if (Input::pointerHeld()) {
        UiEventSystem::PointerMove(p, id);
    }
}

void UiSystem::RunRender() {
    batch_.Clear();
    UiPainter::Paint(batch_);
    // The batch is already filled here, so batch() can be read even when drawing is off.
    if (!drawer_ || !bindTarget_) return;
    const glm::ivec2 size = bindTarget_();
    // The target is bound first, because the drawer draws into whatever is bound and needs its
    // size.
    drawer_->Draw(batch_, size.x, size.y);
}

}  // namespace engine
