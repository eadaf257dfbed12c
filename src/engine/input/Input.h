#pragma once
#include <cstdint>
#include <deque>
#include <functional>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {

// The primary pointer: mouse button 1, or the first finger on the screen. Screen positions are in
// pixels with the origin at the bottom-left corner, y up (as CameraView's screen points).
//
// Presses and releases arrive between frames (from SDL events, or from tests and bots through Press,
// Move and Release) and take effect at the frame's input stage, one transition per frame, so a press
// and a release within one frame are seen in two frames, in order.
class Input {
public:
    static bool pointerDown() { return s.down; }  // went down this frame
    static bool pointerHeld() { return s.held; }  // is down (also in the frame it went down)
    static bool pointerUp() { return s.up; }      // went up this frame
    static glm::vec2 pointerPosition() { return s.position; }
    // The finger id of the first touch; -1 for the mouse.
    static std::int64_t firstTouchId() { return s.touchId; }

    // Whether the pointer with that id is over a UI element; the UI toolkit fills the hook.
    // Without a hook the answer is no.
    static bool IsPointerOverUi(std::int64_t pointerId) { return s.overUi ? s.overUi(pointerId) : false; }
    static void SetPointerOverUiHook(std::function<bool(std::int64_t)> hook) { s.overUi = std::move(hook); }

    // Feeding, between frames.
    static void Press(glm::vec2 position, std::int64_t touchId = -1);
    static void Move(glm::vec2 position);
    static void Release(glm::vec2 position);
    // Reads mouse and touch events; `windowSize` is the window's size in the events' units.
    static void HandleEvent(const SDL_Event& event, glm::vec2 windowSize);

    // Input stage: takes the next transition and the latest position.
    static void BeginFrame();
    // Back to no pointer and no hook (tests).
    static void Reset();

private:
    struct Transition {
        bool press;
        glm::vec2 position;
        std::int64_t touchId;
    };
    struct State {
        bool down = false;
        bool held = false;
        bool up = false;
        glm::vec2 position{0.0f};
        std::int64_t touchId = -1;
        // Between frames.
        std::deque<Transition> queue;
        bool pressed = false;  // after the queued transitions
        std::int64_t source = -1;  // the pressing finger, or -1 for the mouse
        bool fromTouch = false;
        glm::vec2 latest{0.0f};
        std::function<bool(std::int64_t)> overUi;
    };
    static State s;
};

}  // namespace engine
