#pragma once
#include <cstdint>

#include "engine/scene/Manager.h"

// Pays for the time the game was closed: once per start it counts the whole hours since the save that the
// start-up load found (at most offline_maxHour), values each at the best ball value x baseRate, and offers
// the amount in its popup, plainly or five times through the reward gate. One collection per check.
class OfflineEarningManager : public engine::Manager<OfflineEarningManager> {
public:
    // Set in the scene.
    std::int32_t baseRate = 20;        // coins per hour, as a multiple of the best ball value
    std::int32_t offline_maxHour = 5;  // most hours paid
    // The current check.
    std::int32_t deltaHour = 0;
    std::int64_t earmingCoin = 0;

    // Runs the check (the start-up sequence calls it once).
    void InitialCheck();
    // Collect earmingCoin, or five times it; only the first collection of a check pays.
    void NormalBonusGet();
    void RewardBonusGet();

private:
    void OfflineEarmingCheck();
    void Collect(std::int64_t factor);

    bool collectable_ = false;
};
