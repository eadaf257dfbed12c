#pragma once
#include <cstdint>

#include "engine/scene/Manager.h"
#include "engine/task/Task.h"
#include "masterdata/UpgradeParam.h"

// Turns the saved levels of the gem-bought base upgrades into the global rates the game reads when it pays,
// spawns or grants. The rates are rebuilt from the saved levels at every start; nothing here is saved.
class BaseUpgradeManager : public engine::Manager<BaseUpgradeManager> {
public:
    float param_gameTimerRate = 1.0f;      // upgrade 1: game speed, the global time scale
    float param_coinRate = 1.0f;           // upgrade 2: coin awards of a normal ball
    float param_coinRate_SP = 1.0f;        // upgrade 3: coin awards of a special ball
    float param_offlineEarmingRate = 1.0f;  // no upgrade sets or reads it
    float param_ballSizeRate = 1.0f;       // upgrade 4: ball scale, times the size booster's rate
    float param_bonusRewardRate = 1.0f;    // upgrade 5: mini-island coin and gem bonuses

    // Applies the saved level of every upgrade of the table, one after another, in table order. A missing
    // table row ends the pass there.
    engine::Task<> Initialize();
    // Applies the saved level of one upgrade (after a purchase).
    engine::Task<> LevelUpCall_ParamInit(std::int32_t _index);

    // Waits for the save to load, then starts Initialize.
    void OnFirstFrame() override;

private:
    engine::Task<> WaitForSaveThenInitialize();
    void SetParameter(const UpgradeParam& _data);
};
