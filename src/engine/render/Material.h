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
    // Bands of `stripeColor` around the mesh's local y axis: `stripes` bands of it alternating with as many of
    // `color` from the bottom to the top of the mesh (0 = none). They turn with the object.
    glm::vec3 stripeColor{1.0f};
    float stripes = 0.0f;
    // Ignores lights: shows `color` as it is.
    bool unlit = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
