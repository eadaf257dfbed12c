/*
 * Drives one node through its play: Advance adds up time, Goto turns it into a position after the
 * delay and runs the callbacks, and Body maps that position to an eased share. Sequences call Goto
 * on their children directly, bypassing Advance. User callbacks can restart or kill the node
 * midway, so generation_ is compared afterwards and the old play stops if it changed.
 */
#include "engine/tween/TweenNode.h"

#include <cmath>
#include <limits>

namespace engine::detail {

bool TweenNode::Active() const {
    if (killed) return false;
    if (!nested) return true;
    auto p = parent.lock();
    return p && p->Active();
}

float TweenNode::Length() const {
    if (duration <= 0.0f) return 0.0f;
    if (Endless()) return std::numeric_limits<float>::infinity();
    int plays = loops < 1 ? 1 : loops;
    return duration * static_cast<float>(plays);
}

void TweenNode::Advance(float dt) {
    if (killed || completed || !playing) return;
    std::uint32_t gen = generation_;
    elapsed_ += dt;
    Goto(elapsed_);
    if (gen != generation_ || killed || completed || !Endless()) return;
    // Fold whole loops away so the float clock keeps its precision on endless loops.
    float p = elapsed_ - delay;
    // With duration 2 and p = 5, two loops move to loopBase_ and p drops to 1; the count keeps the
    // Yoyo direction right.
    if (p >= duration) {
        float whole = std::floor(p / duration);
        elapsed_ -= whole * duration;
        loopBase_ += static_cast<std::uint64_t>(whole);
    }
}

void TweenNode::Goto(float t) {
    if (killed || completed) return;
    if (nested && !link.Alive()) return;
    if (t < delay) return;
    std::uint32_t gen = generation_;
    if (!captured) {
        captured = true;
        Capture();
    }
    float p = t - delay;
    float length = Length();
    // A duration of 0 finishes here at once, so Body never divides by it.
    bool finish = p >= length;
    if (finish) p = length;
    Body(p, finish);
    if (gen != generation_ || killed) return;
    if (onUpdate) onUpdate();
    if (gen != generation_ || killed || !finish) return;
    completed = true;
    if (onComplete) onComplete();
    if (gen == generation_ && !killed && autoKill && !nested) {
        killed = true;
        ++generation_;
    }
}

void TweenNode::Body(float p, bool finish) {
    if (finish) {
        // An even number of back-and-forth plays ends where it began.
        bool backAtStart = loopType == LoopType::Yoyo && loops > 1 && loops % 2 == 0 && !Endless() &&
                           duration > 0.0f;
        ApplyShare(backAtStart ? 0.0f : 1.0f);
        return;
    }
    float whole = std::floor(p / duration);
    float share = (p - whole * duration) / duration;
    if (loopType == LoopType::Yoyo) {
        std::uint64_t loop = loopBase_ + static_cast<std::uint64_t>(whole);
        // Mirrored before easing, so the way back retraces the same curve: at p = 2.5 with
        // duration 2, share 0.25 becomes 0.75.
        if (loop % 2 == 1) share = 1.0f - share;
    }
    ApplyShare(EaseValue(ease, share));
}

void TweenNode::ResetPlay() {
    completed = false;
    elapsed_ = 0.0f;
    loopBase_ = 0;
}

void TweenNode::Restart() {
    if (killed || nested) return;
    ++generation_;
    Rewind();
    ResetPlay();
    playing = true;
}

void TweenNode::Kill(bool complete) {
    if (killed || nested) return;
    // completing_ stops a callback that calls Kill(true) from jumping to the end again.
    if (complete && !completed && !completing_ && link.Alive()) {
        completing_ = true;
        Goto(std::numeric_limits<float>::infinity());
        completing_ = false;
    }
    killed = true;
    ++generation_;
}

}  // namespace engine::detail
