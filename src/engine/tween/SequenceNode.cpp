/*
 * Plays a timeline by moving each started child node to its local time and firing callbacks as
 * they come due. The insert calls only collect steps and lengthen timeline_; the first Body sorts
 * them, and later plays reuse that order. The done flags keep a step from running twice in one
 * play, until ResetPlay clears them.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

namespace {
float StepKey(const SequenceNode::Step& s) { return s.node ? s.at + s.node->delay : s.at; }
}  // namespace

bool SequenceNode::IsSelfOrAncestor(const TweenNode* node) const {
    const TweenNode* cur = this;
    std::shared_ptr<TweenNode> hold;
    while (cur) {
        if (cur == node) return true;
        if (!cur->nested) return false;
        hold = cur->parent.lock();
        cur = hold.get();
    }
    return false;
}

bool SequenceNode::Insert(float at, std::shared_ptr<TweenNode> node, const std::shared_ptr<TweenNode>& self) {
    if (captured) return false;
    if (at < 0.0f) at = 0.0f;
    // Set before Length() is read: a nested node is not Endless(), so loops of -1 count as one
    // play in s.end.
    node->nested = true;
    node->parent = self;
    node->playing = true;
    node->captured = false;
    node->ResetPlay();
    Step s;
    s.at = at;
    s.end = at + node->delay + node->Length();
    s.node = std::move(node);
    timeline_ = std::max(timeline_, s.end);
    lastInsertAt_ = at;
    steps_.push_back(std::move(s));
    sorted_ = false;
    return true;
}

bool SequenceNode::InsertCallback(float at, std::function<void()> callback) {
    if (captured) return false;
    if (at < 0.0f) at = 0.0f;
    Step s;
    s.at = at;
    s.end = at;
    s.callback = std::move(callback);
    timeline_ = std::max(timeline_, at);
    steps_.push_back(std::move(s));
    sorted_ = false;
    return true;
}

bool SequenceNode::AppendInterval(float seconds) {
    if (captured) return false;
    if (seconds > 0.0f) timeline_ += seconds;
    return true;
}

void SequenceNode::SortSteps() {
    if (sorted_) return;
    std::stable_sort(steps_.begin(), steps_.end(),
                     [](const Step& a, const Step& b) { return StepKey(a) < StepKey(b); });
    sorted_ = true;
}

void SequenceNode::Body(float p, bool finish) {
    SortSteps();
    std::uint32_t gen = generation_;
    const float inf = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        Step& s = steps_[i];
        if (s.done) continue;
        // Steps are sorted by this key, so no later one is due either.
        if (!finish && p < StepKey(s)) break;
        if (s.node) {
            if (!s.node->link.Alive()) {
                s.done = true;  // its owner is gone: skipped silently
                continue;
            }
            // Rounding can put p - s.at a hair below the delay, which Goto would ignore, hence
            // max(); past s.end, infinity forces the finish.
            s.node->Goto(finish || p >= s.end ? inf : std::max(p - s.at, s.node->delay));
            if (s.node->completed) s.done = true;
        } else {
            s.done = true;
            if (s.callback) s.callback();
        }
        // The step may have restarted or killed this sequence; going on would run steps of the
        // wrong play.
        if (gen != generation_ || killed) return;
    }
}

void SequenceNode::Rewind() {
    // Last first: with two tweens of one value, 0 to 5 then 5 to 10, the final write is 0.
    for (std::size_t i = steps_.size(); i-- > 0;)
        if (steps_[i].node) steps_[i].node->Rewind();
}

void SequenceNode::ResetPlay() {
    TweenNode::ResetPlay();
    for (Step& s : steps_) {
        s.done = false;
        if (s.node) s.node->ResetPlay();
    }
}

}  // namespace engine::detail
