/*
 * A frame takes at most one branch of the poll: a press marks the starting point, a hold turns the
 * movement since the last frame into a delta, and a release clears the state. The pointer-event
 * handlers write the same fields as the poll.
 */
#include "field/TouchCont.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace {
glm::vec3 PointerPosition() {
    const glm::vec2 p = engine::Input::pointerPosition();
    return glm::vec3(p.x, p.y, 0.0f);
}
}  // namespace

void TouchCont::OnFrame() {
    using engine::Input;
    if (Input::pointerDown()) {
        prevPos = PointerPosition();
        timer = 0.0f;
    } else if (Input::pointerHeld()) {
        targPos = PointerPosition();
        // A move from (100, 200) to (110, 195) gives (10, 0, -5).
        if (!Input::IsPointerOverUi(Input::firstTouchId()))
            prePosiForDelta = glm::vec3(targPos.x - prevPos.x, 0.0f, targPos.y - prevPos.y);
        // This moves on over the UI too, so a drag that leaves the UI does not jump.
        prevPos = targPos;
        timer += engine::Time::deltaTime();
    } else if (Input::pointerUp()) {
        prePosiForDelta = glm::vec3(0.0f);
        targPos = PointerPosition();
        isFrickd(targPos - prevPos);
        targPos = glm::vec3(0.0f);
        prevPos = glm::vec3(0.0f);
        timer = 0.0f;
    }
}

void TouchCont::PointerDown(const engine::UiPointer&) {
    prevPos = PointerPosition();
    timer = 0.0f;
}

void TouchCont::Drag(const engine::UiPointer&) {
    targPos = PointerPosition();
    prePosiForDelta = targPos - prevPos;
    prevPos = targPos;
    timer += engine::Time::deltaTime();
}

void TouchCont::PointerUp(const engine::UiPointer&) {
    targPos = PointerPosition();
    isFrickd(targPos - prevPos);
    timer = 0.0f;
}

void TouchCont::isFrickd(glm::vec3) {}
