#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Manager.h"
#include "engine/uikit/UiPointer.h"

// Reads the primary pointer every frame and publishes the frame's drag delta in screen pixels.
class TouchCont : public engine::Manager<TouchCont> {
public:
    glm::vec3 prevPos{0.0f};
    glm::vec3 targPos{0.0f};
    // Drag delta of the frame, laid out as (screen x, 0, screen y).
    glm::vec3 prePosiForDelta{0.0f};
    float timer = 0.0f;  // seconds the button has been held, scaled time

    void OnFrame() override;

private:
    // Pointer-event handlers that nothing binds; panning runs on the every-frame poll.
    void PointerDown(const engine::UiPointer& eventData);
    void Drag(const engine::UiPointer& eventData);
    void PointerUp(const engine::UiPointer& eventData);
    // The flick check on the release movement; it has no effect.
    void isFrickd(glm::vec3 _delta);
};
