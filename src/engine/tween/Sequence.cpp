/*
 * Turns handle calls into edits of the SequenceNode behind the weak pointer. Each call locks the
 * node through Seq() first; a dead handle makes it a silent no-op, while an edit the node refuses
 * is logged. The adders return the handle either way, so a chain goes on after a refusal.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"

namespace engine {

std::shared_ptr<detail::SequenceNode> Sequence::Seq() const {
    auto n = node_.lock();
    if (!n || !n->Active()) return nullptr;
    // The cast is unchecked: the handle must have been made from a SequenceNode, as NewSequence
    // does.
    return std::static_pointer_cast<detail::SequenceNode>(n);
}

Sequence& Sequence::AddNode(std::shared_ptr<detail::TweenNode> node, Where where, float at) {
    auto seq = Seq();
    if (!seq) return *this;
    if (!node || !node->Active()) {
        Log::Error("Tween sequence: the tween to add is not active");
        return *this;
    }
    // A node has one parent at most, and a sequence put into itself or a descendant would form an
    // ownership cycle of shared pointers.
    if (node->nested || seq->IsSelfOrAncestor(node.get())) {
        Log::Error("Tween sequence: the tween to add is already in a sequence");
        return *this;
    }
    float time = where == Where::End ? seq->End() : where == Where::Join ? seq->LastInsertAt() : at;
    if (!seq->Insert(time, std::move(node), seq))
        Log::Error("Tween sequence: cannot add to a sequence that has started");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto seq = Seq(); seq && !seq->AppendInterval(seconds))
        Log::Error("Tween sequence: cannot add to a sequence that has started");
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto seq = Seq(); seq && !seq->InsertCallback(seq->End(), std::move(callback)))
        Log::Error("Tween sequence: cannot add to a sequence that has started");
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto seq = Seq(); seq && !seq->InsertCallback(at, std::move(callback)))
        Log::Error("Tween sequence: cannot add to a sequence that has started");
    return *this;
}

float Sequence::Duration() const {
    auto seq = Seq();
    return seq ? seq->End() : 0.0f;
}

}  // namespace engine
