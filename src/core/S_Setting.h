#pragma once
#include <cstdint>

// Volume settings in percent of full volume.
struct S_Setting {
    std::int32_t volume_SE = 50;
    std::int32_t Volume_BGM = 50;
};
