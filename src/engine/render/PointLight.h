#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// A lamp at its object's position that lights what lies within `range`. It shines while active and
// enabled (isActiveAndEnabled); SetEnabled switches it.
class PointLight : public Component {
public:
    ~PointLight() override;

    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec4 color_{1.0f, 0.85f, 0.6f, 1.0f};
    float intensity_ = 1.0f;
    float range_ = 5.0f;
};

}  // namespace engine
