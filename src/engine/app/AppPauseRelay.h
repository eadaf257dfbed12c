#pragma once

union SDL_Event;

namespace engine {

class Runtime;

// Turns the platform's lifecycle events into the frame loop's application-pause hook: going to the background
// or minimising pauses, coming back to the foreground or restoring resumes. Only a change is delivered, so a
// minimise that comes with a background event pauses once, and a restore of a window that was never paused
// (after a maximise) says nothing.
class AppPauseRelay {
public:
    explicit AppPauseRelay(Runtime& runtime) : runtime_(runtime) {}

    void HandleEvent(const SDL_Event& event);
    bool paused() const { return paused_; }

private:
    void Deliver(bool paused);

    Runtime& runtime_;
    bool paused_ = false;
};

}  // namespace engine
