/*
 * Draws the frame's particles as camera-facing quads in a single instanced call. Draw sorts them
 * back to front, packs position, size and colour into the instance buffer, and the vertex shader
 * spreads each quad along the camera's right and up vectors. Init must have succeeded first, since
 * it makes both the program and the quad.
 */
#include "engine/render/ParticleDrawer.h"

#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// GLSL ES 3.00 subset; the version line is chosen at run time.
const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;  // [-1, 1]
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (iPositionSize.w * 0.5);
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Makes a round dot: full alpha up to 0.55 of the radius, fading to nothing at the edge, with the
// centre 1.3 times as bright. The quad's corners lie outside the circle and are discarded.
const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = 1.0 - smoothstep(0.55, 1.0, r);
    if (a <= 0.0) discard;
    fragColor = vec4(vColor.rgb * (1.0 + 0.3 * (1.0 - r)), vColor.a * a);
}
)";

// Two vec4s, matching the 2 passed to NewInstancedQuad and the eight values packed in Draw.
constexpr int kParticleStride = 8;  // floats per particle

}  // namespace

ParticleDrawer::~ParticleDrawer() {
    if (!gl::Loaded()) return;
    glsetup::DeleteInstancedQuad(quad_);
}

bool ParticleDrawer::Init(std::string* error) {
    if (!program_.Build(kParticleVertex, kParticleFragment, {"uViewProj", "uRight", "uUp"}, error)) return false;
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    quad_ = glsetup::NewInstancedQuad(quad, 2, kParticleStride * 4);
    return true;
}

void ParticleDrawer::Draw(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats) {
    if (frame.particles.empty()) return;
    const glm::mat4 view = frame.camera.View();
    order_.resize(frame.particles.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::vector<float> depth(frame.particles.size());
    for (std::size_t i = 0; i < frame.particles.size(); ++i)
        depth[i] = (view * glm::vec4(frame.particles[i].position, 1.0f)).z;
    // Sorts indices, not particles, so `depth` still matches the frame's order. Blending needs the
    // farthest first, and equal depths keep their frame order.
    std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
    instanceData_.clear();
    for (std::uint32_t i : order_) {
        const RenderFrame::Particle& p = frame.particles[i];
        // Drops particles level with or behind the camera and those that would not show.
        if (depth[i] <= 0.0f || p.color.a <= 0.0f || p.size <= 0.0f) continue;
        instanceData_.insert(instanceData_.end(),
                             {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b, p.color.a});
    }
    if (instanceData_.empty()) return;
    // Taken from the packed data, as skipped particles make it smaller than the frame's list.
    const int count = static_cast<int>(instanceData_.size() / kParticleStride);
    gl::BindBuffer(GL_ARRAY_BUFFER, quad_.instances);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                   GL_STREAM_DRAW);
    program_.Use();
    program_.SetMat4("uViewProj", viewProj);
    const glm::vec3 right = frame.camera.Right(), up = frame.camera.Up();
    gl::Uniform3f(program_["uRight"], right.x, right.y, right.z);
    gl::Uniform3f(program_["uUp"], up.x, up.y, up.z);
    gl::BindVertexArray(quad_.vao);
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    gl::BindVertexArray(0);
    ++stats.drawCalls;
    // Set, not added: a later call that draws replaces the number, while an early return leaves it
    // alone.
    stats.particles = count;
}

}  // namespace engine
