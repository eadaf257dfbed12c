#pragma once
#include <functional>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// Handle to a sequence: a timeline of tweens, intervals and callbacks. A tween added to a sequence is
// taken over by it (it no longer plays on its own). Steps can be added only before the sequence first
// plays; a late addition is refused with an error line.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : TweenHandle(std::move(node)) {}

    // Adds at the current end of the timeline.
    template <typename H>
    Sequence& Append(const TweenHandle<H>& tween) {
        return AddNode(tween.Node(), Where::End, 0.0f);
    }
    // Adds at the start time of the step last appended or inserted.
    template <typename H>
    Sequence& Join(const TweenHandle<H>& tween) {
        return AddNode(tween.Node(), Where::Join, 0.0f);
    }
    // Adds at a time on the timeline, in seconds from its start.
    template <typename H>
    Sequence& Insert(float at, const TweenHandle<H>& tween) {
        return AddNode(tween.Node(), Where::At, at);
    }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    // Length of the timeline in seconds (without the sequence's own delay).
    float Duration() const;

private:
    enum class Where { End, Join, At };
    Sequence& AddNode(std::shared_ptr<detail::TweenNode> node, Where where, float at);
    std::shared_ptr<detail::SequenceNode> Seq() const;
};

}  // namespace engine
