#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "field/MiniIslandBase.h"
#include "field/MiniIslandBonusType.h"
#include "field/SpawnGauge.h"

// The mini-island of the gate-rate buff: a tap when ready offers it; the grant starts the buff with a bar
// gauge of the time left, and the cooldown starts when the buff ends.
class MiniIslandCont_3 : public MiniIslandBase {
public:
    // Shown exactly in BuffActivate.
    engine::Ref<engine::SceneObject> obj_buffActivate;
    // Share of the buff left, 1 at the start.
    float restTimeRate = 1.0f;
    // Length of the granted buff in seconds.
    float buffTime = 0.0f;
    // The bar gauge held while the buff runs.
    std::shared_ptr<SpawnGauge> ui_gauge;
    MiniIslandBonusType selectBuffType = MiniIslandBonusType::Coin;

    void OnFrame() override;
    void SetState(state s) override;
    void ClickCallback() override;
    // Run by the bonus manager at the grant, before it fires the gate-rate event.
    void BuffActivate();
    void BuffEnd();
};
