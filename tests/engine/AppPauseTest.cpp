// Pause and resume come from the platform's events, through the window and the host, to every component.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/app/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include "OffscreenKit.h"

namespace engine {
namespace {

// Keeps each call's value in order, so a test checks the number of calls as well as their values:
// a second true in a row would show up as an extra entry.
class PauseRecorder : public Component {
public:
    std::vector<bool> calls;
    void OnAppPause(bool paused) override { calls.push_back(paused); }
};

SDL_Event WindowEvent(Window& window, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window.Handle());
    e.window.event = static_cast<Uint8>(id);
    return e;
}

SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class AppPauseTest : public ::testing::Test {
protected:
    // Opens one window for the whole suite. An ASSERT here leaves only this function, which is why
    // SetUp checks the pointer again before using it.
    static void SetUpTestSuite() {
        std::string error;
        window_ = offscreen::OpenWindow(64, 64, &error);
        ASSERT_NE(window_, nullptr) << error;
    }

    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        // Drained before the recorder exists, so none of these events can end up in its calls.
        window_->PollEvents();  // what the driver queued on its own
        host_ = std::make_unique<GameHost>(GameHost::Options{nullptr, window_});
        host_->Load([this](Scene& scene) { recorder_ = &scene.CreateObject("R").AddComponent<PauseRecorder>(); });
        host_->runtime().Step(1.0f / 45.0f);
    }
    // The host goes first, and the recorder with its scene. Input is static state that outlives
    // the host, so a pointer left down by one test has to be cleared before the next.
    void TearDown() override {
        host_.reset();
        Input::Reset();
    }

    // Queues the events as the platform would and lets the window read them, as the main loop does.
    std::vector<bool> Deliver(const std::vector<SDL_Event>& events) {
        // Only the record is cleared. The host and its pause state carry over from one delivery to
        // the next within a test.
        recorder_->calls.clear();
        // SDL_PushEvent takes a non-const pointer and copies the event into its queue, so a local
        // copy of each const element is enough.
        for (SDL_Event e : events) SDL_PushEvent(&e);
        window_->PollEvents();
        host_->runtime().Step(1.0f / 45.0f);
        return recorder_->calls;
    }

    static inline Window* window_ = nullptr;
    std::unique_ptr<GameHost> host_;
    PauseRecorder* recorder_ = nullptr;
};

TEST_F(AppPauseTest, EventsReachThePauseHookOnlyWhenTheStateChanges) {
    const SDL_Event minimise = WindowEvent(*window_, SDL_WINDOWEVENT_MINIMIZED);
    const SDL_Event restore = WindowEvent(*window_, SDL_WINDOWEVENT_RESTORED);
    const SDL_Event background = AppEvent(SDL_APP_DIDENTERBACKGROUND);
    const SDL_Event willBackground = AppEvent(SDL_APP_WILLENTERBACKGROUND);
    const SDL_Event willForeground = AppEvent(SDL_APP_WILLENTERFOREGROUND);
    const SDL_Event foreground = AppEvent(SDL_APP_DIDENTERFOREGROUND);
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<bool> calls;
    };
    // One host serves all the rows, so each row ends resumed; one that ended paused would change
    // what the next row records. In the third row two causes overlap, yet one true and one false
    // are expected.
    const Case cases[] = {
        {"minimise, restore", {minimise, restore}, {true, false}},
        {"background, foreground", {willBackground, background, willForeground, foreground}, {true, false}},
        {"minimise with background, then back", {minimise, background, foreground, restore}, {true, false}},
        {"restore of a window never minimised", {restore}, {}},
        {"three returns", {minimise, restore, minimise, restore, background, foreground}, {true, false, true, false, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(Deliver(c.events), c.calls) << c.what;
}

TEST_F(AppPauseTest, PointerEventsStillReachTheInputThroughTheHost) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    // A mouse id other than SDL_TOUCH_MOUSEID, the id SDL gives to mouse events it makes from
    // touches.
    down.button.which = 0;
    down.button.x = 10;
    down.button.y = 20;
    EXPECT_TRUE(Deliver({down}).empty());
    EXPECT_TRUE(Input::pointerDown());
}

}  // namespace
}  // namespace engine
