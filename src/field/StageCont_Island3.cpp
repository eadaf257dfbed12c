/*
 * OnFrame counts the wait and, when it is over, RunSequence plays one cycle of tweens; its
 * completion clears isMovingNow and the timer, which starts the next wait. While isMovingNow is
 * set, no waiting time is counted. A level change only stores new values and marks the sequence,
 * so a cycle under way keeps the sequence it started with and the next one is built afresh.
 */
#include "field/StageCont_Island3.h"

#include <functional>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kMoveTime = 3.5f;
constexpr float kPause = 0.5f;

// A tween of one local position axis by an offset, from where it stands when it starts.
engine::Tween MoveAxis(engine::SceneObject* target, int axis, float by, float duration, engine::Ease ease) {
    engine::Ref<engine::SceneObject> ref(target);
    auto tween = engine::Tweens::To<float>(
        [ref, axis] { return ref ? ref->transform().localPosition()[axis] : 0.0f; },
        [ref, axis](float v) {
            if (!ref) return;
            // The whole position is read again on each step, so the two other axes keep whatever
            // was written to them meanwhile.
            glm::vec3 p = ref->transform().localPosition();
            p[axis] = v;
            ref->transform().SetLocalPosition(p);
        },
        by, duration);
    tween.SetRelative().SetEase(ease);
    if (target) tween.SetLink(target->Watch());
    return tween;
}

// A turn of the local rotation by Euler degrees (full turns kept), from where it stands when it starts.
engine::Tween TurnBy(engine::SceneObject* target, glm::vec3 by, float duration) {
    engine::Ref<engine::SceneObject> ref(target);
    auto tween = engine::Tweens::RotateAdd(
        [ref] { return ref ? ref->transform().localRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f); },
        [ref](glm::quat q) {
            if (ref) ref->transform().SetLocalRotation(q);
        },
        by, duration);
    if (target) tween.SetLink(target->Watch());
    return tween;
}

}  // namespace

void StageCont_Island3::SetParameters(int _level) {
    setMoveTime = kMoveTime;
    setWaitTime_seq = Wait(_level);
    isSequenceMod = true;
}

void StageCont_Island3::Initialize(int _level) {
    InitializeSteps(isActive, _level, [&] { SetParameters(_level); });
}

void StageCont_Island3::LevelUp(int _level) {
    LevelUpSteps(isActive, _level, [&] { SetParameters(_level); });
}

// With waitTime_initial 10, waitTime_lvMax 2 and levelUpRate 0.5, level 2 waits 2 + 8 x 0.5 = 6
// seconds and shows 166%.
std::string StageCont_Island3::GetParam(int _level) { return PercentText(waitTime_initial / Wait(_level)); }

void StageCont_Island3::OnFrame() {
    if (!isActive || isMovingNow) return;
    timer += engine::Time::deltaTime();
    if (timer >= setWaitTime_seq) {
        isMovingNow = true;
        RunSequence();
    }
}

void StageCont_Island3::RunSequence() {
    if (!seq_moveStage.IsActive() || isSequenceMod) {
        seq_moveStage.Kill();
        seq_moveStage = BuildSequence();
        isSequenceMod = false;
    }
    seq_moveStage.Restart();
}

engine::Sequence StageCont_Island3::BuildSequence() {
    using engine::Ease;
    engine::SceneObject* wall = obj_stageWall.get();
    engine::SceneObject* stage = obj_stage.get();
    engine::SceneObject* slider = obj_slider.get();
    const float t = setMoveTime;

    engine::Sequence seq = engine::Tweens::NewSequence();
    // Append adds a step after the last one and Join runs beside it: five moves of 3.5 seconds and
    // the pause make 18 seconds. Each offset is taken back by a later step, so the parts end where
    // they began; the turns are not taken back, which whole turns do not need.
    seq.Append(MoveAxis(wall, 1, moveDeltaY_wall, t, Ease::InSine))
        .Join(TurnBy(stage, rotateAngle, t).SetEase(Ease::Linear))
        .Append(MoveAxis(stage, 1, moveDeltaY_mainStage, t, Ease::InOutSine))
        .Join(TurnBy(stage, rotateAngle, t))
        .Append(MoveAxis(slider, 0, moveDeltaX_slider, t, Ease::Linear))
        .AppendInterval(kPause)
        .Append(MoveAxis(stage, 1, -moveDeltaY_mainStage, t, Ease::InOutSine))
        .Join(MoveAxis(slider, 0, -moveDeltaX_slider, t, Ease::Linear))
        .Append(MoveAxis(wall, 1, -moveDeltaY_wall, t, Ease::InSine));
    // The sequence must outlive its completion for Restart to run it again; the link ties it to
    // this component, which the callback captures.
    seq.SetAutoKill(false).SetLink(Watch()).OnComplete([this] {
        isMovingNow = false;
        timer = 0.0f;
    });
    seq.Pause();
    return seq;
}
