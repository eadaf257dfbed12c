#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "field/ISpeedUp.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

// A ball: launched by its generator, it pays coins at every gate trigger it enters and once more, without a
// gate rate, when tapped; at a removal zone (or after the tap) it vanishes and is back in its generator's
// pool one second of real time later. Balls are pooled and never destroyed.
class BallCont : public engine::Component, public ISpeedUp {
public:
    enum class state { NotUse = 0, Playing = 1, EndAnim = 2 };

    int ballIndex = 0;           // 1-based index of the launching generator
    std::int64_t ballValue = 1;  // coins per payout before the multipliers

    // Set in the template.
    engine::Ref<engine::MeshRenderer> mesh;             // the visible ball; its object is shown while in play
    engine::Ref<engine::ParticleBurst> particle_ballDelete;  // played at removal, in the material's colour
    engine::Ref<engine::ParticleBurst> particle_sp;          // runs while a special ball is in play

    // Looked up on the ball's own object at the first launch.
    engine::RigidBody* RB = nullptr;
    engine::Collider* col = nullptr;
    bool isSPBall = false;

    state currentState() const { return currentState_; }

    // Launches the ball from where its generator placed it: value doubled for a special ball (saturating),
    // a push of 10 to 20 at an angle of -179 to 0 degrees in the x-y plane, never upwards.
    void Initialize(int _ballIndex, std::int64_t _value, bool _isSPBall);
    void SetMaterial(const engine::MaterialPtr& _material);
    void SetBallValue(std::int64_t _value) { ballValue = _value; }
    // Hides the ball and returns it to the pool after 1 s of unscaled time.
    void NotActivate();

    void SetSpeedRate(float _changeSpeedRate) override;
    void AddForce(glm::vec3 _vec, float _maxVelocity) override;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnClick() override;

    // The payout arithmetic in single precision, in this order, truncated and saturated to 64 bits.
    static std::int64_t GateCoins(float C, float R, float V, float T);  // (C x (R x V)) x T
    static std::int64_t TapCoins(float C, float V, float T);            // (C x V) x T

private:
    // The coin multiplier of the base upgrades for this ball, and the total value rate of the boosters.
    float CoinRate() const;
    static float TotalValueRate();
    static void PayToWallet(std::int64_t coins);
    void Set_GetCoinText(engine::SceneObject& _targetObj, std::int64_t _getCoin);

    state currentState_ = state::NotUse;
};
