#pragma once
#include <cstdint>

#include <glm/glm.hpp>

// The coin text colour of one ball index (edited in the scene as part of the pool's list).
struct TextColorData {
    std::int32_t index = 0;
    glm::vec4 color{1.0f};
};
