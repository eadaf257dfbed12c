#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// The main light: shines along its object's forward (+z). Its colour times intensity also tints the
// sky and ground ambient, so dimming it at night darkens the whole scene. The first active one counts.
class DirectionalLight : public Component {
public:
    ~DirectionalLight() override;

    static DirectionalLight* Main();

    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    glm::vec3 ambientSky() const { return ambientSky_; }
    glm::vec3 ambientGround() const { return ambientGround_; }
    void SetAmbient(glm::vec3 sky, glm::vec3 ground) {
        ambientSky_ = sky;
        ambientGround_ = ground;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec4 color_{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity_ = 1.0f;
    glm::vec3 ambientSky_{0.40f, 0.44f, 0.52f};
    glm::vec3 ambientGround_{0.26f, 0.25f, 0.25f};
};

}  // namespace engine
