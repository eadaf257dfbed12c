/*
 * Forwards tween calls to the service that TweenService::Current() returns at the moment of the
 * call. The class holds no state and caches no service, so a later Install redirects the calls
 * that follow it. KillAll likewise reaches just the service current at that time.
 */
#pragma once
#include "engine/tween/TweenService.h"

namespace engine {

// Shorthand for the current tween service: Tweens::To(get, set, 1.0f, 0.5f).SetEase(Ease::OutBack).
class Tweens {
public:
    // T is deduced from endValue alone, since type_identity_t keeps the two functions out of
    // deduction and lets lambdas convert. So 1.0f picks float, while 1 picks int, which
    // TweenService::To rejects.
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        return TweenService::Current().To<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    static Tween Rotate(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                        glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast) {
        return TweenService::Current().Rotate(std::move(getter), std::move(setter), endDegrees, duration, mode);
    }
    static Tween RotateAdd(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                           glm::vec3 byDegrees, float duration) {
        return TweenService::Current().RotateAdd(std::move(getter), std::move(setter), byDegrees, duration);
    }
    static Sequence NewSequence() { return TweenService::Current().NewSequence(); }
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false) {
        return TweenService::Current().DelayedCall(seconds, std::move(fn), unscaled);
    }
    static void KillAll(bool complete = false) { TweenService::Current().KillAll(complete); }
};

}  // namespace engine
