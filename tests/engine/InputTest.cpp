/*
 * Feeds pointer events into the static Input state and checks what each frame makes of them.
 * Events queue up between frames and Input::BeginFrame turns them into down, held and up flags
 * plus a position, so a test sends events first, latches a frame, then reads. The first two tests
 * latch by hand, one with direct calls and one with SDL events. The last lets Runtime::Step run
 * the frames, with a PhysicsSystem and an InputSystem attached, and counts the clicks that reach
 * components. Input outlives each test, so the fixture resets it on both sides.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

struct Frame {
    bool down, held, up;
};

// Each call starts a new frame, so two calls in a row are two frames: after a release the first
// reports up and the second reports nothing. Send the events before the call, never between it and
// the check.
Frame Latch() {
    Input::BeginFrame();
    return {Input::pointerDown(), Input::pointerHeld(), Input::pointerUp()};
}

// The caller passes its own __LINE__, since one taken in here would name the helper for every
// failure. EXPECT rather than ASSERT lets a single call report all three flags.
void ExpectFrame(Frame f, bool down, bool held, bool up, int line) {
    EXPECT_EQ(f.down, down) << "line " << line;
    EXPECT_EQ(f.held, held) << "line " << line;
    EXPECT_EQ(f.up, up) << "line " << line;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

}  // namespace

TEST_F(InputTest, PressHoldReleaseAcrossFrames) {
    ExpectFrame(Latch(), false, false, false, __LINE__);
    Input::Press({10, 20});
    ExpectFrame(Latch(), true, true, false, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(10, 20));
    Input::Move({15, 25});
    ExpectFrame(Latch(), false, true, false, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(15, 25));
    Input::Press({99, 99});  // already down: only a move
    ExpectFrame(Latch(), false, true, false, __LINE__);
    Input::Release({30, 40});
    ExpectFrame(Latch(), false, false, true, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(30, 40));
    ExpectFrame(Latch(), false, false, false, __LINE__);

    // A tap within one frame is seen as a press and, at the next frame, a release, each where it happened.
    Input::Press({1, 2});
    // This position is never reported: the press frame shows (1, 2) and the release frame (5, 6),
    // although all three events arrived before the first of them.
    Input::Move({3, 4});
    Input::Release({5, 6});
    ExpectFrame(Latch(), true, true, false, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(1, 2));
    ExpectFrame(Latch(), false, false, true, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(5, 6));
    // No hook is installed in this test, and without one the pointer does not count as over the
    // UI.
    EXPECT_FALSE(Input::IsPointerOverUi(Input::firstTouchId()));
}

TEST_F(InputTest, SdlMouseAndTouchEvents) {
    // The y checks depend on this height: mouse y 160 becomes 960 - 160 = 800, and touch y 0.25
    // becomes (1 - 0.25) x 960 = 720.
    const glm::vec2 window(540, 960);
    auto send = [&](SDL_Event e) { Input::HandleEvent(e, window); };
    SDL_Event e{};
    // Mouse: y flips to bottom-left origin; only the left button counts.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 160;
    send(e);
    ExpectFrame(Latch(), false, false, false, __LINE__);
    // The position stays as it was for the right button, so the button alone decides that this
    // press counts.
    e.button.button = SDL_BUTTON_LEFT;
    send(e);
    ExpectFrame(Latch(), true, true, false, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(100, 800));
    // The mouse reports -1 as its id, while a finger reports its SDL finger id, 7 further down.
    EXPECT_EQ(Input::firstTouchId(), -1);
    // SDL_Event is a union, so it is cleared before changing type; otherwise bytes of the button
    // event would be read as motion fields.
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 110;
    e.motion.y = 0;
    send(e);
    Latch();
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(110, 960));
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    send(e);
    ExpectFrame(Latch(), false, false, true, __LINE__);

    // Touch: normalised coordinates; the first finger drives the pointer, others and the mouse
    // events SDL makes from touches are ignored.
    e = SDL_Event{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    send(e);
    SDL_Event synthetic{};
    synthetic.type = SDL_MOUSEMOTION;
    // This id marks a mouse event that SDL made from a touch. If it were taken as a real mouse,
    // the pointer would go to (1, 959) instead of staying under the finger.
    synthetic.motion.which = SDL_TOUCH_MOUSEID;
    synthetic.motion.x = 1;
    synthetic.motion.y = 1;
    send(synthetic);
    ExpectFrame(Latch(), true, true, false, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 720));
    EXPECT_EQ(Input::firstTouchId(), 7);
    // Finger 8 goes down at x = 0 and up again while finger 7 is held. Were it followed, the
    // pointer would jump to (0, 720) and the frame would show a release.
    SDL_Event second = e;
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.0f;
    send(second);
    second.type = SDL_FINGERUP;
    send(second);
    ExpectFrame(Latch(), false, true, false, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(270, 720));
    e.type = SDL_FINGERMOTION;
    // Only x changes, so the release lands at 1.0 x 540 = 540 with y still 720. Motion and release
    // fall in the same frame.
    e.tfinger.x = 1.0f;
    send(e);
    e.type = SDL_FINGERUP;
    send(e);
    ExpectFrame(Latch(), false, false, true, __LINE__);
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(540, 720));
}

namespace {

class ClickCounter : public Component {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

// Screen pixel p looks straight down -z at world (p / 100, 10).
std::optional<Ray> StraightDown(glm::vec2 p) { return Ray{{p.x / 100.0f, p.y / 100.0f, 10.0f}, {0, 0, -1}}; }

}  // namespace

// A click is a press and a release on the same collider; triggers are see-through; UI blocks it.
TEST_F(InputTest, ClicksOnSceneObjects) {
    Runtime runtime;
    // Both systems are built on the runtime, so it is declared first and destroyed last.
    PhysicsSystem physics(runtime);
    InputSystem input(runtime);
    input.screenRay = StraightDown;
    SceneObject *a = nullptr, *b = nullptr, *veil = nullptr;
    runtime.LoadScene([&](Scene& s) {
        auto make = [&](const char* name, glm::vec3 at, bool trigger) -> SceneObject& {
            SceneObject& o = s.CreateObject(name);
            o.transform().SetPosition(at);
            o.AddComponent<BoxCollider>().isTrigger = trigger;
            o.AddComponent<ClickCounter>();
            return o;
        };
        a = &make("a", {1, 1, 0}, false);
        b = &make("b", {3, 1, 0}, false);
        // The rays start at z = 10, so they meet the veil at z = 2 before a at z = 0. Its own
        // counter shows that it takes no click itself.
        veil = &make("veil", {1, 1, 2}, true);  // a trigger in front of a
    });
    auto clicks = [](SceneObject* o) { return o->GetComponent<ClickCounter>()->clicks; };
    // Through StraightDown, pixel (100, 100) is world (1, 1), the centre of a, (300, 100) is the
    // centre of b, and (600, 600) is (6, 6), away from both.
    const glm::vec2 onA(100, 100), onB(300, 100), onNothing(600, 600);
    bool overUi = false;
    // The hook holds overUi by reference, so assigning the local changes the answer for the
    // following frames.
    Input::SetPointerOverUiHook([&](std::int64_t) { return overUi; });

    struct Case {
        const char* name;
        glm::vec2 press, release;
        bool ui;
        int a, b;
    } cases[] = {
        {"tap on a", onA, onA, false, 1, 0},
        {"press a, release b", onA, onB, false, 0, 0},
        {"press nothing, release a", onNothing, onA, false, 0, 0},
        {"press over ui", onA, onA, true, 0, 0},
        {"tap on b", onB, onB, false, 0, 1},
    };
    for (const Case& c : cases) {
        // The counters run on through all the cases, so each case compares the increase and not
        // the total.
        const int a0 = clicks(a), b0 = clicks(b);
        overUi = c.ui;
        Input::Press(c.press);
        runtime.Step(0.02f);
        // The UI covers the pointer during the press frame only. The "press over ui" case still
        // gives no click, so it is the press that decides, not the release.
        overUi = false;
        Input::Move(c.release);
        runtime.Step(0.02f);
        Input::Release(c.release);
        runtime.Step(0.02f);
        EXPECT_EQ(clicks(a) - a0, c.a) << c.name;
        EXPECT_EQ(clicks(b) - b0, c.b) << c.name;
        EXPECT_EQ(clicks(veil), 0) << c.name;
    }
    // A tap within one frame still clicks.
    Input::Press(onA);
    Input::Release(onA);
    runtime.Step(0.02f);
    // The release of a tap within one frame is seen a frame later, so the click needs this second
    // step.
    runtime.Step(0.02f);
    // One click from the "tap on a" case and one from this tap; the checks below expect the total
    // to stay at 2.
    EXPECT_EQ(clicks(a), 2);
    // A collider switched off between press and release is not clicked.
    Input::Press(onA);
    runtime.Step(0.02f);
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    Input::Release(onA);
    runtime.Step(0.02f);
    EXPECT_EQ(clicks(a), 2);
    // Without a camera ray nothing is clicked.
    a->GetComponent<BoxCollider>()->SetEnabled(true);
    // The collider is on again, so the missing ray is all that can keep the count at 2.
    input.screenRay = nullptr;
    Input::Press(onA);
    runtime.Step(0.02f);
    Input::Release(onA);
    runtime.Step(0.02f);
    EXPECT_EQ(clicks(a), 2);
}
