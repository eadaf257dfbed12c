#pragma once
#include <cstdint>

// Save record of one island, keyed by its 1-based islandIndex.
struct IslandData {
    std::int32_t islandIndex = 0;
    bool isOpen = false;
    std::int32_t level_stageObejct = 0;
    std::int32_t level_gate = 0;
    std::int32_t level_gateCount = 0;
    std::int32_t level_spike = 0;
};
