#pragma once
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// A pointer event as the UI controls receive it; positions in screen pixels (lower-left origin).
struct UiPointer {
    std::int64_t id = -1;  // the finger id, or -1 for the mouse
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous event of this pointer
};

}  // namespace engine
