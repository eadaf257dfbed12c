#pragma once
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

// A tween animation prepared in the scene that game code only starts. The level sets what it moves and
// how; Play builds it on its first call and plays it. Either one tween of the target's local position,
// local rotation (Euler degrees) or local scale, or, when buildSequence is set, the sequence it builds.
// The animation lives as long as this component.
class TweenAnimation : public engine::Component {
public:
    enum class Type { LocalMove, LocalRotate, Scale };

    engine::Ref<engine::SceneObject> target;  // empty: this component's own object
    Type type = Type::LocalMove;
    glm::vec3 endValue{0.0f};
    bool isRelative = false;  // endValue is an offset from where the target stands when the tween starts
    float duration = 1.0f;
    float delay = 0.0f;
    std::optional<engine::Ease> ease;  // empty: the tween service's default
    int loops = 1;                     // plays in all; -1 repeats without end
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::RotateMode rotateMode = engine::RotateMode::FastBeyond360;
    // A motion of several steps: builds the sequence for the target (its loops are the level's business).
    std::function<engine::Sequence(engine::SceneObject& target)> buildSequence;

    // Builds on the first call, then plays; a running or finished animation is left as it is.
    void Play();
    bool IsPlaying() const;
    bool IsBuilt() const { return built_; }

private:
    void Build(engine::SceneObject& t);

    engine::Tween tween_;
    engine::Sequence sequence_;
    bool built_ = false;
};
