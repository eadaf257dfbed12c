/*
 * The first Play builds the tween or the sequence from the fields as they stand at that moment,
 * and later calls only play what was built. The fields must therefore be set before the first
 * Play; changing the motion afterwards does not rebuild it.
 */
#include "field/TweenAnimation.h"

#include "engine/tween/Tweens.h"

void TweenAnimation::Play() {
    engine::SceneObject& t = target ? *target : object();
    if (!built_) Build(t);
    if (buildSequence) sequence_.Play();
    else tween_.Play();
}

bool TweenAnimation::IsPlaying() const { return buildSequence ? sequence_.IsPlaying() : tween_.IsPlaying(); }

void TweenAnimation::Build(engine::SceneObject& t) {
    built_ = true;
    const engine::LifeWatch life = Watch();
    if (buildSequence) {
        sequence_ = buildSequence(t);
        // The sequence brings its own timing: type, endValue, ease, delay and loops are not
        // applied to it.
        sequence_.SetAutoKill(false).SetLink(life);
        return;
    }
    // The tween is linked to this component, not to its target, so the callbacks check the target
    // on each call.
    engine::Ref<engine::SceneObject> ref(&t);
    switch (type) {
        case Type::LocalMove:
            tween_ = engine::Tweens::To<glm::vec3>(
                [ref] { return ref ? ref->transform().localPosition() : glm::vec3(0.0f); },
                [ref](glm::vec3 p) {
                    if (ref) ref->transform().SetLocalPosition(p);
                },
                endValue, duration);
            break;
        case Type::LocalRotate:
            tween_ = engine::Tweens::Rotate(
                [ref] { return ref ? ref->transform().localEulerAngles() : glm::vec3(0.0f); },
                [ref](glm::vec3 e) {
                    if (ref) ref->transform().SetLocalEulerAngles(e);
                },
                endValue, duration, rotateMode);
            break;
        case Type::Scale:
            tween_ = engine::Tweens::To<glm::vec3>(
                [ref] { return ref ? ref->transform().localScale() : glm::vec3(1.0f); },
                [ref](glm::vec3 s) {
                    if (ref) ref->transform().SetLocalScale(s);
                },
                endValue, duration);
            break;
    }
    // With isRelative, a LocalMove by (0, 2, 0) from (1, 1, 0) ends at (1, 3, 0); without it, at
    // (0, 2, 0).
    tween_.SetRelative(isRelative).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(false).SetLink(life);
    if (ease) tween_.SetEase(*ease);
}
