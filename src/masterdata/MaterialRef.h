#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// A ball material as the render service builds it: an id, the base colour and the look of its design
// (stripes of a second colour, metal, glow). Negative id: none.
struct MaterialRef {
    static constexpr bool kAssetReference = true;
    int id = -1;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec3 stripeColor{1.0f, 1.0f, 1.0f};
    float stripes = 0.0f;  // bands of stripeColor from pole to pole, 0 = none
    float metal = 0.0f;    // 0 plastic ... 1 polished metal: sharper, stronger highlights and rim
    float glow = 0.0f;     // light of its own, times the base colour

    bool Empty() const { return id < 0; }
    friend bool operator==(const MaterialRef&, const MaterialRef&) = default;
};
