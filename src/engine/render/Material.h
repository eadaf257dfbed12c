#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

// Surface look of a mesh. Colours are display colours (0..1 per channel, no gamma conversion).
// A colour alpha below 1 draws the surface see-through, after the opaque ones.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};
    // Light given off by the surface itself (a lit lamp): added after lighting, times the intensity.
    glm::vec3 emissive{0.0f};
    float emissiveIntensity = 1.0f;
    // Highlight strength (0 = matte) and tightness.
    float specular = 0.25f;
    float shininess = 32.0f;
    // Bright edge towards the light-facing silhouette, for a soft toy-like look.
    float rim = 0.25f;
    // Ignores lights: shows `color` as it is.
    bool unlit = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
