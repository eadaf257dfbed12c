/*
 * Creates the top-level nodes, owns them and advances them in Update. The factory methods hand
 * back weak handles, so this list keeps a tween alive until it is killed or a sequence takes it
 * over. Callbacks may add, kill or nest tweens while a loop runs, so the loops go by index over a
 * fixed count and removal waits for Compact.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/tween/EulerTweenNode.h"
#include "engine/tween/RotateAddTweenNode.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/ValueTweenNode.h"

namespace engine {

namespace {
TweenService* installed = nullptr;
}

TweenService::~TweenService() {
    // Keeps Current() from returning a destroyed service; another installed one is left alone.
    if (installed == this) installed = nullptr;
}

TweenService& TweenService::Current() {
    if (installed) return *installed;
    static TweenService fallback;
    return fallback;
}

TweenService* TweenService::Install(TweenService* service) {
    TweenService* previous = installed;
    // Ownership stays with the caller; the returned pointer lets it put the former service back,
    // and null brings back the fallback.
    installed = service;
    return previous;
}

void TweenService::Add(std::shared_ptr<detail::TweenNode> node) { nodes_.push_back(std::move(node)); }

void TweenService::Compact() {
    // A counter, not a flag: KillAll from a callback inside Update must not erase while the outer
    // loop still indexes nodes_.
    if (updating_ > 0) return;
    // Nested nodes lose only this reference; their sequence still holds them.
    std::erase_if(nodes_, [](const std::shared_ptr<detail::TweenNode>& n) { return n->killed || n->nested; });
}

void TweenService::Update(float scaledDelta, float unscaledDelta) {
    Compact();
    ++updating_;
    const std::size_t count = nodes_.size();  // tweens made during this update wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since an Add from a callback can reallocate nodes_ and leave a reference
        // dangling.
        std::shared_ptr<detail::TweenNode> node = nodes_[i];  // kept alive through its callbacks
        if (node->killed || node->nested) continue;
        if (!node->link.Alive()) {
            node->killed = true;  // dropped silently with its owner
            continue;
        }
        node->Advance(node->unscaled ? unscaledDelta : scaledDelta);
    }
    --updating_;
    Compact();
}

void TweenService::KillAll(bool complete) {
    ++updating_;
    // Tweens made by completion callbacks lie past this count and survive.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenNode> node = nodes_[i];
        if (!node->nested) node->Kill(complete);
    }
    --updating_;
    Compact();
}

int TweenService::LiveCount() const {
    int n = 0;
    for (const auto& node : nodes_)
        if (!node->killed && !node->nested) ++n;
    return n;
}

template <typename T>
    requires std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
             std::is_same_v<T, glm::vec4>
Tween TweenService::To(std::type_identity_t<std::function<T()>> getter,
                       std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    auto node = std::make_shared<detail::ValueTweenNode<T>>();
    node->getter = std::move(getter);
    node->setter = std::move(setter);
    node->target = endValue;
    node->duration = duration;
    node->ease = defaultEase_;
    Add(node);
    return Tween(node);
}

// The template body is visible only here, so each permitted type needs an instantiation for other
// files to link.
template Tween TweenService::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenService::To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                           float);
template Tween TweenService::To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                           float);
template Tween TweenService::To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4,
                                           float);

Tween TweenService::Rotate(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                           glm::vec3 endDegrees, float duration, RotateMode mode) {
    auto node = std::make_shared<detail::EulerTweenNode>();
    node->getter = std::move(getter);
    node->setter = std::move(setter);
    node->target = endDegrees;
    node->duration = duration;
    node->mode = mode;
    node->ease = defaultEase_;
    Add(node);
    return Tween(node);
}

Tween TweenService::RotateAdd(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                              glm::vec3 byDegrees, float duration) {
    auto node = std::make_shared<detail::RotateAddTweenNode>();
    node->getter = std::move(getter);
    node->setter = std::move(setter);
    node->by = byDegrees;
    node->duration = duration;
    node->ease = defaultEase_;
    Add(node);
    return Tween(node);
}

Sequence TweenService::NewSequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    // With no steps the length is 0 and the first update completes and removes it, so steps must
    // be added before then.
    Add(node);
    return Sequence(node);
}

Tween TweenService::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    auto node = std::make_shared<detail::TweenNode>();
    // The duration stays 0, so the node completes in the first update that reaches the delay; 0
    // seconds still waits for an update.
    node->delay = seconds > 0.0f ? seconds : 0.0f;
    node->unscaled = unscaled;
    node->onComplete = std::move(fn);
    Add(node);
    return Tween(node);
}

}  // namespace engine
