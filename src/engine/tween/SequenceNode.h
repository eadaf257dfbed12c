#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A timeline of nested nodes and callbacks. Steps are visited in order of start time; steps that start
// together (zero-length ones included) in the order they were added.
class SequenceNode : public TweenNode {
public:
    struct Step {
        float at = 0.0f;   // start on the timeline (a nested node's own delay comes after it)
        float end = 0.0f;  // end on the timeline
        std::shared_ptr<TweenNode> node;
        std::function<void()> callback;
        bool done = false;  // finished in this play
    };

    float Length() const override { return timeline_; }
    void Rewind() override;
    void ResetPlay() override;

    // Each returns false (and changes nothing) once the sequence has started playing.
    bool Insert(float at, std::shared_ptr<TweenNode> node, const std::shared_ptr<TweenNode>& self);
    bool InsertCallback(float at, std::function<void()> callback);
    bool AppendInterval(float seconds);

    float End() const { return timeline_; }
    float LastInsertAt() const { return lastInsertAt_; }
    // True when node is this sequence or one of the sequences it is nested in.
    bool IsSelfOrAncestor(const TweenNode* node) const;

protected:
    void Body(float p, bool finish) override;

private:
    void SortSteps();

    std::vector<Step> steps_;
    float timeline_ = 0.0f;
    float lastInsertAt_ = 0.0f;
    bool sorted_ = true;
};

}  // namespace engine::detail
