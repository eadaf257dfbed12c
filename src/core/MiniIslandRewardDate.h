#pragma once
#include <cstdint>
#include <string>

// Save record of one mini-island, keyed by the index of its island: the date stamp of its last reward
// (empty: never).
struct MiniIslandRewardDate {
    std::int32_t miniIslandIndex = 0;
    std::string rewardGetDate;
};
