#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "field/BallCont.h"
#include "field/SpawnGauge.h"

// A numbered ball spawner. While open it fills a spawn timer on scaled time, sped up by the generation
// booster; when the progress is full it turns its handle and launches one ball from its own pool (at most
// one per frame; the time beyond the interval is dropped). Closed, it shows its lock cover and spawns nothing.
class BallGenerator : public engine::Component {
public:
    enum class state { Idling = 0, Generating = 1 };

    // Set in the scene.
    int index_generator = 0;  // 1-based: save record, master-data row, material column, spawn sound
    engine::Ref<engine::SceneObject> ballInitialPoint;
    engine::ObjectTemplate pf_ball;  // the ball template, carrying BallCont on its root
    std::vector<engine::Ref<engine::MeshRenderer>> ballMesh;  // display balls of the generator model
    engine::Ref<engine::ParticleBurst> eff_islandOpen;
    engine::Ref<engine::SceneObject> obj_islandLocked;
    engine::Ref<engine::SceneObject> obj_hundle;
    glm::vec3 offset_gauge{0.0f};
    engine::Ref<engine::ParticleBurst> eff_enhance;

    engine::MaterialPtr ballMaterial;  // the current design's material for this generator
    std::vector<engine::Ref<BallCont>> list_ballCont;  // the pool, in creation order; it only grows

    float timer = 0.0f;          // scaled seconds since opening or the last spawn
    float timeRate = 1.0f;       // spawn progress; 1 or more spawns
    float duration_time = 5.0f;  // spawn interval before the generation booster
    int rate_criticalBall = 0;   // special-ball chance in percent
    int randomNum = 0;           // the last special-ball roll, 0 to 99
    std::shared_ptr<SpawnGauge> mUI_gauge;

    std::int64_t value_ball() const { return value_ball_; }
    state currentState() const { return currentState_; }

    // Opens (parameters set, timer 0, a gauge held) or closes (the parameters and balls in play stay).
    virtual void Initialize(bool _isOpen, float _time, std::int64_t _value, int _rate);
    // The opening effect, 200 ms of scaled time, the lock cover off, then Initialize(true, ...).
    engine::Task<> FirstOpen(float _time, std::int64_t _value, int _rate);
    // The running timer goes on; the new interval counts from the next frame.
    void LevelUp_SetParam_Time(float _duration);
    // Also sets the value of every ball of the pool, in any state (a special ball in play loses its doubling).
    void LevelUp_SetParam_BallValue(std::int64_t _value);
    void LevelUp_SetParam_Rate(int _rate);
    // Re-skins the display balls and every pooled ball with the selected design.
    void BallDesignMod();
    // Re-scales the balls in play; the others take their scale at their next launch.
    void BallSizeMod();

    // Spawn check while generating.
    void OnFrame() override;

    // The scale of a launched ball: size booster rate x base-upgrade ball-size rate.
    static float BallScale();

private:
    void TurnHandle();
    void Spawn();
    BallCont* TakeBall();

    std::int64_t value_ball_ = 0;
    state currentState_ = state::Idling;
};
