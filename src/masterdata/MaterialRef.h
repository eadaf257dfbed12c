#pragma once
#include <glm/vec4.hpp>

// A ball material as the render service builds it: an id and the base colour. Negative id: none.
struct MaterialRef {
    static constexpr bool kAssetReference = true;
    int id = -1;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    bool Empty() const { return id < 0; }
    friend bool operator==(const MaterialRef&, const MaterialRef&) = default;
};
