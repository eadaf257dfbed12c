#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Lifetime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// A weak handle to a tween or sequence of the tween service. A killed tween, or a finished one that was
// removed, reads as not active; every call on such a handle does nothing. Setters return the handle
// for chaining. Settings of a tween nested in a sequence must be made before it is added.
template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const {
        auto n = node_.lock();
        return n && n->Active();
    }
    bool IsPlaying() const {
        auto n = node_.lock();
        return n && n->Active() && n->playing && !n->completed;
    }
    bool IsComplete() const {
        auto n = node_.lock();
        return n && n->Active() && n->completed;
    }

    // Ease of a tween's way (sequences play their steps unchanged).
    Self& SetEase(Ease ease) { return Set([&](detail::TweenNode& n) { n.ease = ease; }); }
    Self& SetDelay(float seconds) {
        return Set([&](detail::TweenNode& n) { n.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    // Number of plays in all; -1 repeats without end. Ignored by sequences.
    Self& SetLoops(int plays, LoopType type = LoopType::Restart) {
        return Set([&](detail::TweenNode& n) {
            n.loops = plays;
            n.loopType = type;
        });
    }
    // The end value becomes an offset from the start value ("by" instead of "to").
    Self& SetRelative(bool relative = true) { return Set([&](detail::TweenNode& n) { n.relative = relative; }); }
    // Runs on unscaled time (ignores the time scale). Nested tweens follow their sequence.
    Self& SetUnscaled(bool unscaled = true) { return Set([&](detail::TweenNode& n) { n.unscaled = unscaled; }); }
    // Off: stays in the service after completing, so it can be restarted.
    Self& SetAutoKill(bool autoKill) { return Set([&](detail::TweenNode& n) { n.autoKill = autoKill; }); }
    // Ties it to a life: when the life ends it is dropped silently, with no callbacks.
    Self& SetLink(LifeWatch watch) { return Set([&](detail::TweenNode& n) { n.link = std::move(watch); }); }
    // Called after every update that applied a value, the final one included.
    Self& OnUpdate(std::function<void()> fn) { return Set([&](detail::TweenNode& n) { n.onUpdate = std::move(fn); }); }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](detail::TweenNode& n) { n.onComplete = std::move(fn); });
    }

    // Play control. A tween inside a sequence is controlled by its sequence: these do nothing on it.
    Self& Pause() { return Set([](detail::TweenNode& n) { if (!n.nested) n.playing = false; }); }
    Self& Play() { return Set([](detail::TweenNode& n) { if (!n.nested) n.playing = true; }); }
    // From the beginning: the start values read at the first play are written back, the delay runs again.
    Self& Restart() { return Set([](detail::TweenNode& n) { n.Restart(); }); }
    // Stops where it stands; with complete, first jumps to the end and runs its callbacks.
    void Kill(bool complete = false) {
        if (auto n = node_.lock()) n->Kill(complete);
    }

    std::shared_ptr<detail::TweenNode> Node() const { return node_.lock(); }

protected:
    explicit TweenHandle(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    template <typename F>
    Self& Set(F&& f) {
        if (auto n = node_.lock(); n && n->Active()) f(*n);
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<detail::TweenNode> node_;
};

}  // namespace engine
