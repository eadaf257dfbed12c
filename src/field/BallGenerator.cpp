/*
 * Spawns balls on a timer from a pool of its own. OnFrame turns elapsed time into progress, and at
 * 1 Spawn takes a free ball, places it, launches it and restarts the timer. A ball returns to the
 * pool merely by its state becoming NotUse, which TakeBall looks for. Design, size and value
 * changes walk the same list, while new balls pick up the stored values when made or launched.
 */
#include "field/BallGenerator.h"

#include <stdexcept>
#include <string>

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "field/BallGeneratorManager.h"
#include "field/BallMaterialLibrary.h"
#include "field/FieldHooks.h"
#include "field/IslandManager.h"
#include "field/PlayRates.h"
#include "masterdata/DataBase.h"
#include "sound/SoundManager.h"

namespace {

// The parent of every ball made: the island manager's ball pool object (a scene root without one).
engine::SceneObject* PoolParent() {
    const IslandManager* islands = IslandManager::Inst();
    return islands ? islands->parent_BallPool.get() : nullptr;
}

float GenerateRate() { return PlayRates::Read(PlayRates::boostRate_ballGenerate, 1.0f); }

}  // namespace

float BallGenerator::BallScale() {
    const float boost = PlayRates::Read(PlayRates::boostRate_ballSize, 1.0f);
    const float base = PlayRates::Read(PlayRates::param_ballSizeRate, 1.0f);
    return boost * base;
}

// The design is applied first, even to a closed generator, so master data must be present in both
// cases. Closing hands the gauge back before dropping it; opening again while one is held keeps
// that gauge and only restarts the timer.
void BallGenerator::Initialize(bool _isOpen, float _time, std::int64_t _value, int _rate) {
    BallDesignMod();
    if (engine::SceneObject* cover = obj_islandLocked.get()) cover->SetActive(!_isOpen);
    if (!_isOpen) {
        currentState_ = state::Idling;
        if (mUI_gauge) {
            if (mUI_gauge->Return) mUI_gauge->Return();
            mUI_gauge.reset();
        }
        return;
    }
    duration_time = _time;
    value_ball_ = _value;
    rate_criticalBall = _rate;
    timer = 0.0f;
    timeRate = 0.0f;
    // The indicator pool's spawn gauge (wired by the screens).
    if (!mUI_gauge && FieldHooks::Set_Gauge) mUI_gauge = FieldHooks::Set_Gauge(transform(), offset_gauge);
    currentState_ = state::Generating;
}

// The state is untouched during the delay, so a closed generator starts its timer only once the
// cover is gone.
engine::Task<> BallGenerator::FirstOpen(float _time, std::int64_t _value, int _rate) {
    if (engine::ParticleBurst* eff = eff_islandOpen.get()) eff->Play();
    co_await engine::Delay(200);
    if (engine::SceneObject* cover = obj_islandLocked.get()) cover->SetActive(false);
    Initialize(true, _time, _value, _rate);
}

void BallGenerator::LevelUp_SetParam_Time(float _duration) {
    // The time already counted is kept: at 3 seconds of 5 the progress is 0.6, and cutting the
    // interval to 3 makes the next frame spawn.
    duration_time = _duration;
    if (engine::ParticleBurst* eff = eff_enhance.get()) eff->Play();
}

void BallGenerator::LevelUp_SetParam_BallValue(std::int64_t _value) {
    value_ball_ = _value;
    for (const auto& ball : list_ballCont)
        if (BallCont* b = ball.get()) b->ballValue = _value;
    if (engine::ParticleBurst* eff = eff_enhance.get()) eff->Play();
}

void BallGenerator::LevelUp_SetParam_Rate(int _rate) {
    rate_criticalBall = _rate;
    if (engine::ParticleBurst* eff = eff_enhance.get()) eff->Play();
}

void BallGenerator::BallDesignMod() {
    DataBase* db = DataBase::Inst();
    if (!db) throw std::runtime_error("generator: no master data in the scene");
    const BallGeneratorManager* manager = BallGeneratorManager::Inst();
    // Without a manager the first design, index 0, is used.
    const int design = manager ? manager->selectBallMaterialIndex() : 0;
    // The generator index counts from 1 and the material column from 0, so generator 1 reads
    // column 0. The result is kept in ballMaterial for balls made later.
    ballMaterial = BallMaterialLibrary::Get(db->mSO_MaterialData->GetMaterial_Ball(design, index_generator - 1));
    for (const auto& r : ballMesh)
        if (engine::MeshRenderer* m = r.get()) m->SetMaterial(ballMaterial);
    for (const auto& ball : list_ballCont)
        if (BallCont* b = ball.get()) b->SetMaterial(ballMaterial);
}

void BallGenerator::BallSizeMod() {
    const glm::vec3 scale(BallScale());
    for (const auto& ball : list_ballCont)
        if (BallCont* b = ball.get(); b && b->currentState() == BallCont::state::Playing)
            b->transform().SetLocalScale(scale);
}

void BallGenerator::OnFrame() {
    if (currentState_ != state::Generating) return;
    timer += engine::Time::deltaTime();
    // Computed anew from the whole timer, so a change of booster also applies to time already
    // counted. With a 5 second interval and a rate of 2, progress reaches 1 after 2.5 seconds.
    timeRate = (timer / duration_time) * GenerateRate();
    if (mUI_gauge && mUI_gauge->Set_FillGauge) mUI_gauge->Set_FillGauge(timeRate);
    if (timeRate >= 1.0f) {
        TurnHandle();
        Spawn();
    }
}

void BallGenerator::TurnHandle() {
    engine::SceneObject* handle = obj_hundle.get();
    if (!handle) return;
    engine::Transform& t = handle->transform();
    // Turns the handle by half a turn about z in 0.5 seconds. The link ties the tween to the
    // handle's object, whose transform both lambdas hold by reference.
    engine::Tweens::RotateAdd([&t] { return t.localRotation(); }, [&t](glm::quat q) { t.SetLocalRotation(q); },
                              glm::vec3(0.0f, 0.0f, -180.0f), 0.5f)
        .SetLink(handle->Watch());
}

void BallGenerator::Spawn() {
    randomNum = engine::Random::Range(0, 100);
    BallCont* ball = TakeBall();
    // Placed before Initialize, which activates the object and pushes it, so the ball does not
    // appear at its old position.
    if (engine::SceneObject* point = ballInitialPoint.get()) ball->transform().SetPosition(point->transform().position());
    // The roll runs from 0 to 99, so a rate of 5 makes rolls 0 to 4 special, 0 gives none and 100
    // makes every ball special.
    ball->Initialize(index_generator, value_ball_, randomNum < rate_criticalBall);
    // Needed at each launch, since BallSizeMod passes over balls that are not in play.
    ball->transform().SetLocalScale(glm::vec3(BallScale()));
    timer = 0.0f;
    // The generator's spawn sound, unforced: dropped while the sound manager's window is open.
    if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(index_generator, false);
}

// Reuses the oldest free ball and makes one only when none is free. With a spawn every 5 seconds
// and balls busy for 12, the fourth spawn finds the first ball free, so three are enough.
BallCont* BallGenerator::TakeBall() {
    for (const auto& ball : list_ballCont)
        if (BallCont* b = ball.get(); b && b->currentState() == BallCont::state::NotUse) return b;
    if (!pf_ball) throw std::runtime_error("generator " + std::to_string(index_generator) + ": no ball template");
    engine::SceneObject& made = object().scene().Instantiate(pf_ball, PoolParent(), "Ball");
    BallCont* ball = made.GetComponent<BallCont>();
    if (!ball) throw std::runtime_error("generator " + std::to_string(index_generator) + ": the ball template has no ball");
    list_ballCont.emplace_back(ball);
    // A new ball was not in the list when the design was last applied, so it gets the material
    // here. It then stays inactive until Initialize.
    ball->SetMaterial(ballMaterial);
    made.SetActive(false);
    return ball;
}
