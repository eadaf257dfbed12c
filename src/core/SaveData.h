#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/GeneratorData.h"
#include "core/IslandData.h"
#include "core/MiniIslandRewardDate.h"
#include "core/S_BackBoardDesign.h"
#include "core/S_BallDesign.h"
#include "core/S_BaseUpgrade.h"
#include "core/S_Setting.h"

// The one save record. Field order is the order of the stored text.
// The lists are deques: the loader hands out references to entries, and appending keeps them valid.
struct SaveData {
    std::int64_t coin = 0;
    std::int32_t gem = 0;
    std::int32_t ballDesignIndex = 0;
    std::string lastSaveDate;  // date stamp; empty: no date
    std::deque<IslandData> levelData_island;
    std::deque<GeneratorData> levelData_generator;
    std::deque<MiniIslandRewardDate> miniIslandData_rewardDate;
    std::deque<S_BackBoardDesign> itemData_backBord;
    std::deque<S_BallDesign> itemData_ball;
    std::deque<S_BaseUpgrade> levelData_baseUpgrade;
    std::optional<S_Setting> setting = S_Setting{};  // none only when a stored text held null
};
