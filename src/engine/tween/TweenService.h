#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Runs every tween, sequence and delayed call. The frame loop calls Update once per frame at its tween
// stage. Tweens advance in the order they were made, so of several tweens on one property the one made
// last writes last in a frame. A tween made during an update first moves at the next one.
// A tween reads its start value when it first plays, after its delay.
class TweenService {
public:
    TweenService() = default;
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // The installed service (the Runtime installs its own), or a process-wide fallback.
    static TweenService& Current();
    // Installs a service as Current (nullptr: the fallback); returns the one installed before.
    static TweenService* Install(TweenService* service);

    void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween, sequence and delayed call; with complete, each first jumps to its end.
    void KillAll(bool complete = false);
    // Tweens, sequences and delayed calls that are not killed (kept finished sequences included;
    // tweens inside a sequence count as part of it).
    int LiveCount() const;

    // Ease given to new tweens; OutQuad unless set.
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // A tween of a float, glm::vec2, glm::vec3 or glm::vec4 (colour) value to endValue.
    template <typename T>
        requires std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                 std::is_same_v<T, glm::vec4>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T endValue, float duration);
    // A rotation tween of Euler angles in degrees.
    Tween Rotate(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endDegrees,
                 float duration, RotateMode mode = RotateMode::Fast);
    // Turns a rotation by Euler degrees about its own axes, added to where it stood at the start.
    Tween RotateAdd(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::vec3 byDegrees,
                    float duration);
    Sequence NewSequence();
    // Calls fn once after the given seconds of scaled (or unscaled) time, counted from the next update.
    Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

private:
    void Add(std::shared_ptr<detail::TweenNode> node);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenNode>> nodes_;
    Ease defaultEase_ = Ease::OutQuad;
    int updating_ = 0;
};

}  // namespace engine
