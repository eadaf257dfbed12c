#pragma once
#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace engine {

// Everything one frame shows, independent of any scene: the renderer draws exactly this.
struct RenderFrame {
    // The main light, shining along `direction` (world space, need not be unit length).
    struct DirectionalLight {
        glm::vec3 direction{-0.35f, -1.0f, -0.45f};
        glm::vec3 color{1.0f, 0.97f, 0.92f};
        float intensity = 1.0f;
    };

    // A lamp: falls off smoothly to nothing at `range`.
    struct PointLight {
        glm::vec3 position{0.0f};
        glm::vec3 color{1.0f};
        float intensity = 1.0f;
        float range = 5.0f;
    };

    struct MeshItem {
        const Mesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        const Material* material = nullptr;  // none: plain white
        // Draws a soft round shadow on whatever lies below (balls and other small round things).
        bool blobShadow = false;
    };

    // One billboard particle: a soft round dot facing the camera.
    struct Particle {
        glm::vec3 position{0.0f};
        float size = 0.1f;  // diameter, world units
        glm::vec4 color{1.0f};
    };

    // A line (or lines, split at '\n') of text centred on `position`.
    struct Text {
        std::string text;  // UTF-8
        glm::vec3 position{0.0f};
        float size = 0.5f;  // world height of one line
        glm::vec4 color{1.0f};
        glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
        float outlineWidth = 0.15f;  // fraction of the glyph's stroke reach, 0 = none
        bool bold = true;
        // Faces the camera; otherwise `rotation` turns the text, which reads along +x with +y up.
        bool faceCamera = true;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    CameraView camera;
    // Soft sky and ground ambient: a surface facing up gets `ambientSky`, facing down `ambientGround`.
    glm::vec3 ambientSky{0.40f, 0.44f, 0.52f};
    glm::vec3 ambientGround{0.26f, 0.25f, 0.25f};
    // Multiplies what lies in a blob shadow at its darkest.
    glm::vec3 shadowColor{0.5f, 0.54f, 0.7f};
    bool hasDirectionalLight = true;
    DirectionalLight directionalLight;
    // The renderer uses the first kMaxPointLights; more are dropped.
    std::vector<PointLight> pointLights;
    std::vector<MeshItem> meshes;
    std::vector<Particle> particles;
    std::vector<Text> texts;

    static constexpr int kMaxPointLights = 16;

    void Clear() {
        pointLights.clear();
        meshes.clear();
        particles.clear();
        texts.clear();
    }
};

}  // namespace engine
