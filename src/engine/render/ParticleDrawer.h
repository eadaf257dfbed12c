#pragma once
#include "engine/render/GlSetup.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Draws the frame's particles as soft round dots facing the camera, back to front, in one draw.
class ParticleDrawer {
public:
    ParticleDrawer() = default;
    ~ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    bool Init(std::string* error);
    void Draw(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats);

private:
    ShaderProgram program_;
    glsetup::InstancedQuad quad_;
    // Scratch kept between frames to avoid reallocations.
    std::vector<float> instanceData_;
    std::vector<std::uint32_t> order_;
};

}  // namespace engine
