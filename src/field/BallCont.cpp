/*
 * Takes one pooled ball from launch to removal. Initialize resets and pushes it, gate triggers pay
 * while it is Playing, and a removal zone or a tap leads to NotActivate, whose delayed call makes
 * it NotUse again. Both kinds of payout read the rates at the moment of payment, so a booster
 * counts for balls already in flight.
 */
#include "field/BallCont.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/GameWatcher.h"
#include "engine/math/Saturate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "field/FieldHooks.h"
#include "field/IGetRate.h"
#include "field/PlayRates.h"
#include "masterdata/DataBase.h"

namespace {

// Built once on first use, so trigger entries do not construct the string again.
const std::string& TagBallPass() {
    static const std::string tag(DataBase::TAG_ballPass);
    return tag;
}
const std::string& TagBallDelete() {
    static const std::string tag(DataBase::TAG_ballDelete);
    return tag;
}

constexpr float kDegToRad = 0.017453292f;

}  // namespace

// Float rounding depends on the grouping, so the products are taken one at a time. With C 1.5, R
// 2, V 10 and T 1, rv is 20, crv is 30 and the payout is 30 coins.
std::int64_t BallCont::GateCoins(float C, float R, float V, float T) {
    const float rv = R * V;
    const float crv = C * rv;
    const float coins = crv * T;
    return engine::SaturateCast<std::int64_t>(coins);
}

std::int64_t BallCont::TapCoins(float C, float V, float T) {
    const float cv = C * V;
    const float coins = cv * T;
    return engine::SaturateCast<std::int64_t>(coins);
}

void BallCont::Initialize(int _ballIndex, std::int64_t _value, bool _isSPBall) {
    ballIndex = _ballIndex;
    isSPBall = _isSPBall;
    if (!RB) {
        RB = object().GetComponent<engine::RigidBody>();
        col = object().GetComponent<engine::Collider>();
    }
    // Clears speed left from an earlier run, so the push below starts from rest.
    if (RB) RB->SetVelocity(glm::vec3(0.0f));

    // Switches back on what NotActivate turned off; without this a reused ball would stay
    // invisible and touch nothing.
    if (engine::MeshRenderer* m = mesh.get()) m->object().SetActive(true);
    object().SetActive(true);
    if (col) col->SetEnabled(true);

    currentState_ = state::Playing;
    ballValue = isSPBall ? engine::SaturatingMul<std::int64_t>(_value, 2) : _value;

    // Range(0, -180) draws -179..0: never upwards, never exactly -x.
    const int angle = engine::Random::Range(0, -180);
    const float strength = engine::Random::Range(10.0f, 20.0f);
    const float rad = static_cast<float>(angle) * kDegToRad;
    // An angle of -90 pushes straight down, -1 almost along +x and -179 almost along -x.
    const glm::vec3 push(strength * std::cos(rad), strength * std::sin(rad), 0.0f);
    if (RB) RB->AddForce(push, engine::ForceMode::Force);

    if (engine::ParticleBurst* sp = particle_sp.get()) {
        if (isSPBall) sp->Play();
        else sp->Stop();
    }
}

void BallCont::SetMaterial(const engine::MaterialPtr& _material) {
    if (engine::MeshRenderer* m = mesh.get()) m->SetMaterial(_material);
    // A null material still reaches the mesh but leaves the burst's colour as it was.
    if (engine::ParticleBurst* p = particle_ballDelete.get(); p && _material) p->SetStartColor(_material->color);
}

void BallCont::NotActivate() {
    if (engine::MeshRenderer* m = mesh.get()) m->object().SetActive(false);
    if (col) col->SetEnabled(false);
    if (RB) RB->SetVelocity(glm::vec3(0.0f));
    if (engine::ParticleBurst* p = particle_ballDelete.get()) p->Play();

    // Until this runs the state is left as it was, so a ball in play is not yet free for TakeBall.
    // The link ties the call to the ball's object, because the lambda holds a bare pointer to the
    // ball.
    engine::Tweens::DelayedCall(
        1.0f,
        [this] {
            currentState_ = state::NotUse;
            object().SetActive(false);
        },
        true)
        .SetLink(Watch());
}

void BallCont::SetSpeedRate(float _changeSpeedRate) {
    // Scales the current velocity, so calls compound: two calls with 1.5 give 2.25 times the
    // speed.
    if (RB) RB->SetVelocity(RB->velocity() * _changeSpeedRate);
}

void BallCont::AddForce(glm::vec3 _vec, float _maxVelocity) {
    if (!RB) return;
    const glm::vec3 v = RB->velocity();
    const float sqrSpeed = v.x * v.x + v.y * v.y + v.z * v.z;
    // A limit of -1 switches this check off.
    if (_maxVelocity != -1.0f && sqrSpeed > _maxVelocity) return;
    RB->AddForce(_vec, engine::ForceMode::Impulse);
}

float BallCont::CoinRate() const {
    return isSPBall ? PlayRates::Read(PlayRates::param_coinRate_SP, 1.0f)
                    : PlayRates::Read(PlayRates::param_coinRate, 1.0f);
}

float BallCont::TotalValueRate() {
    return PlayRates::Read(PlayRates::Get_TotalBallValueBoosterRate, PlayRates::kDefaultTotalValueRate);
}

void BallCont::PayToWallet(std::int64_t coins) {
    GameWatcher* wallet = GameWatcher::Inst();
    if (!wallet) throw std::runtime_error("ball: no wallet in the scene");
    wallet->Set_Coin(coins, 0.0f);
}

void BallCont::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& target = other.object();
    if (target.CompareTag(TagBallPass())) {
        // Passing a gate leaves the state at Playing, so later gates pay too; a tapped ball earns
        // nothing more here.
        if (currentState_ != state::Playing) return;
        IGetRate* gate = target.GetComponent<IGetRate>();
        if (!gate) return;
        const float C = CoinRate();
        const float R = gate->Get_Rate();
        const float T = TotalValueRate();
        const float V = static_cast<float>(ballValue);
        const std::int64_t coins = GateCoins(C, R, V, T);
        PayToWallet(coins);
        Set_GetCoinText(target, coins);
    } else if (target.CompareTag(TagBallDelete()) && currentState_ == state::Playing) {
        NotActivate();
    }
}

void BallCont::OnClick() {
    if (currentState_ != state::Playing) return;
    // Set before paying, so a second click is turned away above and gates ignore the ball from now
    // on.
    currentState_ = state::EndAnim;
    const float C = CoinRate();
    const float T = TotalValueRate();
    const float V = static_cast<float>(ballValue);
    PayToWallet(TapCoins(C, V, T));
    NotActivate();
}

// Called after the coins are paid, so an unset hook costs only the floating text.
void BallCont::Set_GetCoinText(engine::SceneObject& _targetObj, std::int64_t _getCoin) {
    // The indicator pool's floating coin text (wired by the screens).
    if (FieldHooks::Set_GetCoinText) FieldHooks::Set_GetCoinText(_targetObj, _getCoin, ballIndex);
}
