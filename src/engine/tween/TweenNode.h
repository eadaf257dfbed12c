#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

// One timed node of the tween service: a value tween, a sequence or a bare delayed call.
// Top-level nodes are owned by the service; nested ones by their sequence.
class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // plays in all; -1 repeats without end (a nested node plays once)
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    LifeWatch link;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // State.
    bool killed = false;
    bool playing = true;
    bool captured = false;   // start values read (once, at the first play after the delay)
    bool completed = false;  // this play has reached its end
    bool nested = false;
    std::weak_ptr<TweenNode> parent;

    bool Active() const;  // not killed, and (when nested) its sequence is not killed
    bool Endless() const { return loops < 0 && !nested && duration > 0.0f; }

    // Length of the timed part after the delay; infinite when endless.
    virtual float Length() const;

    // Top level: advances by dt seconds of its own time kind.
    void Advance(float dt);
    // Goes to t seconds after the (re)start, delay included; infinity finishes it.
    void Goto(float t);
    // From the beginning: captured start values are written back, the delay runs again.
    void Restart();
    // Stops where it stands, or first jumps to the end with its callbacks.
    void Kill(bool complete);

    // Writes the captured start values back (sequences: their children, last first).
    virtual void Rewind() {}
    // Clears the progress of this play (sequences: of their children too).
    virtual void ResetPlay();

protected:
    virtual void Capture() {}
    // Applies the state at p seconds after the delay; finish: the final state.
    // The default applies the eased share of the current loop through ApplyShare.
    virtual void Body(float p, bool finish);
    // e: eased share of the way; 0 and 1 stand for the start and end values exactly.
    virtual void ApplyShare(float) {}

    float elapsed_ = 0.0f;       // seconds since the (re)start, delay included
    std::uint64_t loopBase_ = 0; // whole loops folded out of elapsed_ (endless loops)
    std::uint32_t generation_ = 0;  // bumped by Restart and Kill: a callback changed the play
    bool completing_ = false;
};

}  // namespace engine::detail
