#pragma once
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderProgram.h"

#include <string>
#include <vector>

namespace engine {

class RenderTarget;

// Soft round shadows below the frame's blob-shadow casters: a volume per caster, leaning with the sun,
// darkens the resolved colour wherever the resolved depth lies inside it.
class ShadowDrawer {
public:
    ShadowDrawer() = default;
    ~ShadowDrawer();
    ShadowDrawer(const ShadowDrawer&) = delete;
    ShadowDrawer& operator=(const ShadowDrawer&) = delete;

    bool Init(std::string* error);
    // Draws into the target's decal buffer, reading its resolved depth; nothing without casters in view.
    void Draw(const RenderFrame& frame, const glm::mat4& viewProj, const RenderTarget& target, RenderStats& stats);

private:
    ShaderProgram program_;
    int indexCount_ = 0;
    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
    std::vector<float> instanceData_;  // scratch kept between frames
};

}  // namespace engine
