/*
 * Collects pointer presses and releases between frames and replays them one per frame. `pressed`
 * is the button after everything queued, while `held` is the button as the current frame sees it.
 * HandleEvent filters SDL events down to one pointer and feeds Press, Move and Release; BeginFrame
 * then moves the oldest queued transition into the frame's state.
 */
#include "engine/input/Input.h"

#include <SDL.h>

namespace engine {

Input::State Input::s{};

void Input::Press(glm::vec2 position, std::int64_t touchId) {
    s.latest = position;
    // A repeated press only moves the pointer, so presses and releases alternate in the queue.
    if (s.pressed) return;
    s.pressed = true;
    s.queue.push_back({true, position, touchId});
}

void Input::Move(glm::vec2 position) { s.latest = position; }

void Input::Release(glm::vec2 position) {
    s.latest = position;
    if (!s.pressed) return;
    s.pressed = false;
    // BeginFrame takes the id only from presses, so this -1 is not used and `touchId` lasts until
    // the next press.
    s.queue.push_back({false, position, -1});
}

void Input::HandleEvent(const SDL_Event& e, glm::vec2 size) {
    // SDL counts mouse y down from the top, hence the flip.
    const auto mouse = [&](int x, int y) { return glm::vec2(static_cast<float>(x), size.y - static_cast<float>(y)); };
    // Finger coordinates are fractions of the window: y 0.25 in a height of 600 becomes 450.
    const auto finger = [&](float x, float y) { return glm::vec2(x * size.x, (1.0f - y) * size.y); };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; taking them would handle a
            // touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || s.pressed) break;
            s.fromTouch = false;
            Press(mouse(e.button.x, e.button.y), -1);
            break;
        case SDL_MOUSEBUTTONUP:
            // A mouse release must not end a press that a finger began.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || s.fromTouch) break;
            Release(mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || (s.pressed && s.fromTouch)) break;
            Move(mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (s.pressed) break;  // only the first finger drives the pointer
            s.fromTouch = true;
            s.source = static_cast<std::int64_t>(e.tfinger.fingerId);
            Press(finger(e.tfinger.x, e.tfinger.y), s.source);
            break;
        case SDL_FINGERMOTION:
            // Other fingers are ignored until the one that pressed lifts.
            if (s.pressed && s.fromTouch && static_cast<std::int64_t>(e.tfinger.fingerId) == s.source)
                Move(finger(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (s.pressed && s.fromTouch && static_cast<std::int64_t>(e.tfinger.fingerId) == s.source) {
                Release(finger(e.tfinger.x, e.tfinger.y));
                s.fromTouch = false;
            }
            break;
        default:
            break;
    }
}

void Input::BeginFrame() {
    // Both flags last a single frame.
    s.down = false;
    s.up = false;
    if (!s.queue.empty()) {
        // Copied, since pop_front destroys the element.
        const Transition t = s.queue.front();
        s.queue.pop_front();
        if (t.press) {
            s.down = true;
            s.held = true;
            s.touchId = t.touchId;
        } else {
            s.up = true;
            s.held = false;
        }
        // While later transitions wait, the pointer stays where this one happened.
        s.position = s.queue.empty() ? s.latest : t.position;
        return;
    }
    s.position = s.latest;
}

void Input::Reset() { s = State{}; }

}  // namespace engine
