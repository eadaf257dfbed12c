#pragma once
#include <cstdint>

#include <glm/vec4.hpp>

#include "progression/DayType.h"

// One row of the phase table: a phase, its length in minutes and its look.
struct DaytimeParam {
    DayType type = DayType::Day;
    std::int32_t duration = 0;
    glm::vec4 color_Camera{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 color_globalLight{1.0f};
    float intensity = 1.0f;
};
