/*
 * Darkens the ground under shadow casters without a shadow map. Draw packs the visible casters
 * into one instance buffer and draws a box-shaped volume for them all in a single call. The vertex
 * shader stretches and leans each box, and the fragment shader works out from the resolved depth
 * how far the surface at that pixel lies from the caster. It must run after the opaque depth is
 * resolved, and Init must have succeeded first.
 */
#include "engine/render/ShadowDrawer.h"

#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTarget.h"

#include <iterator>

namespace engine {

namespace {

// GLSL ES 3.00 subset; the version line is chosen at run time.
const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;  // unit volume: x, z in [-1, 1], y in [-0.5, 0.5]
layout(location = 1) in vec4 iCaster;    // centre, radius
uniform mat4 uViewProj;
uniform float uDrop;
uniform vec2 uSlant;  // sideways travel of the sun's rays per unit of drop
out vec4 vCaster;
void main() {
    float r = iCaster.w;
    float top = r * 0.25;
    float bottom = -r * uDrop;
    float y = mix(bottom, top, aPosition.y + 0.5);
    float reach = r * 1.3 + (top - y) * 0.3;
    // The volume leans with the sun, so the blob falls where the ball's shadow would.
    vec2 xz = aPosition.xz * reach + uSlant * (-y);
    vCaster = iCaster;
    gl_Position = uViewProj * vec4(iCaster.xyz + vec3(xz.x, y, xz.y), 1.0);
}
)";

// Rebuilds the world position at a pixel from its depth, then shades by distance from the slanted
// axis and by depth below the caster; depth 1.0 means nothing was drawn there. With radius 1, drop
// 8 and a point 2 straight below the centre, across is 0 and fade is 1 - 1/7, about 0.857, so the
// strength is its square, about 0.73. The output is a factor between white and the shadow colour,
// not a colour to lay on top.
const char* kShadowFragment = R"(
in vec4 vCaster;
uniform sampler2D uDepth;
uniform mat4 uInverseViewProj;
uniform vec2 uViewport;
uniform float uDrop;
uniform vec2 uSlant;
uniform vec3 uShadowColor;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 uv = gl_FragCoord.xy / uViewport;
    float depth = texture(uDepth, uv).r;
    if (depth >= 1.0) discard;
    vec4 p = uInverseViewProj * vec4(uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec3 rel = p.xyz / p.w - vCaster.xyz;
    float r = vCaster.w;
    float below = -rel.y;
    // Not on the caster itself, only below its centre.
    if (below <= 0.0 || dot(rel, rel) < r * r * 1.04) discard;
    vec2 offset = rel.xz - uSlant * below;
    float spread = r * 1.05 + below * 0.25;
    float across = length(offset) / spread;
    float fade = 1.0 - clamp((below - r) / (r * uDrop - r), 0.0, 1.0);
    float a = (1.0 - smoothstep(0.3, 1.0, across)) * fade * fade;
    if (a <= 0.002) discard;
    fragColor = vec4(mix(vec3(1.0), uShadowColor, a), 1.0);
}
)";

constexpr float kShadowDrop = 8.0f;  // shadow reach below a caster, in caster radii

}  // namespace

ShadowDrawer::~ShadowDrawer() {
    // GL ignores the name 0 in these deletes, so a drawer whose Init stopped early can be
    // destroyed too.
    if (!gl::Loaded()) return;
    const unsigned buffers[] = {vertexBuffer_, indexBuffer_, instanceBuffer_};
    gl::DeleteBuffers(static_cast<int>(std::size(buffers)), buffers);
    gl::DeleteVertexArrays(1, &vao_);
}

bool ShadowDrawer::Init(std::string* error) {
    if (!program_.Build(kShadowVertex, kShadowFragment,
                        {"uViewProj", "uDrop", "uSlant", "uDepth", "uInverseViewProj", "uViewport", "uShadowColor"},
                        error))
        return false;
    // The volume: a box, x and z in [-1, 1], y in [-0.5, 0.5] (the shader lifts it to [0, 1]).
    const MeshPtr volume = Primitives::Box(glm::vec3(2.0f, 1.0f, 2.0f));
    indexCount_ = static_cast<int>(volume->Indices().size());
    gl::GenVertexArrays(1, &vao_);
    gl::BindVertexArray(vao_);
    gl::GenBuffers(1, &vertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(volume->Vertices().size() * sizeof(Mesh::Vertex)),
                   volume->Vertices().data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    // Reads three floats from the start of each Mesh::Vertex, so the position has to stay its
    // first member.
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), nullptr);
    gl::GenBuffers(1, &indexBuffer_);
    // The index buffer binding is stored in the bound vertex array, which is why Draw binds only
    // the array.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(volume->Indices().size() * sizeof(std::uint32_t)),
                   volume->Indices().data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &instanceBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // One vec4 per caster at location 1, 16 bytes apart, matching the four floats that Draw
    // appends.
    glsetup::InstanceVec4Attributes(1, 1, 16);
    gl::BindVertexArray(0);
    return true;
}

void ShadowDrawer::Draw(const RenderFrame& frame, const glm::mat4& viewProj, const RenderTarget& target,
                        RenderStats& stats) {
    const Frustum frustum(viewProj);
    // Shadows fall along the main light, straight down without one; a low sun is held at a slant of 1.5.
    glm::vec2 slant(0.0f);
    const glm::vec3 d = frame.directionalLight.direction;
    if (frame.hasDirectionalLight && d.y < 0.0f) {
        // Sideways travel per unit of drop. Direction (0.6, -0.8, 0) gives 0.75 along x; (3, -1,
        // 0) would give 3 and is cut to 1.5. The test for a downward light also rules out dividing
        // by zero.
        slant = glm::vec2(d.x, d.z) / -d.y;
        const float len = glm::length(slant);
        if (len > 1.5f) slant *= 1.5f / len;
    }
    instanceData_.clear();
    for (const RenderFrame::MeshItem& item : frame.meshes) {
        if (!item.blobShadow || !item.mesh) continue;
        const glm::vec3 centre(item.model[3]);
        const float radius = Frustum::BoundingRadius(*item.mesh, item.model);
        if (radius <= 0.0f) continue;
        // A sphere around the whole volume is tested, not the caster, because a caster out of view
        // can still drop a shadow into it. For radius 1 and no slant, half is 4, the middle lies 4
        // below the centre and the reach is 3.7 + 4 = 7.7.
        const float half = radius * kShadowDrop * 0.5f;
        const glm::vec3 middle = centre + glm::vec3(slant.x * half, -half, slant.y * half);
        const float reach = radius * (1.3f + kShadowDrop * 0.3f) + half * (1.0f + glm::length(slant));
        if (!frustum.SphereVisible(middle, reach)) continue;
        instanceData_.insert(instanceData_.end(), {centre.x, centre.y, centre.z, radius});
    }
    // Leaves before any GL state is touched, and the shadow count stays as the caller set it.
    if (instanceData_.empty()) return;
    const int count = static_cast<int>(instanceData_.size() / 4);
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                   GL_STREAM_DRAW);

    target.BindDecal();
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_FRONT);  // back faces: one layer per volume, also with the camera inside
    gl::Enable(GL_BLEND);
    // Multiplies what is already there by the shader's output: 0.8 under a factor of 0.5 becomes
    // 0.4, and a factor of 1 changes nothing. Overlapping shadows therefore darken in turn, in
    // whatever order they are drawn. The target's alpha is kept.
    gl::BlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    program_.Use();
    program_.SetMat4("uViewProj", viewProj);
    program_.SetMat4("uInverseViewProj", glm::inverse(viewProj));
    gl::Uniform2f(program_["uViewport"], static_cast<float>(target.Width()), static_cast<float>(target.Height()));
    gl::Uniform1f(program_["uDrop"], kShadowDrop);
    gl::Uniform2f(program_["uSlant"], slant.x, slant.y);
    gl::Uniform3f(program_["uShadowColor"], frame.shadowColor.r, frame.shadowColor.g, frame.shadowColor.b);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, target.ResolvedDepth());
    gl::Uniform1i(program_["uDepth"], 0);
    gl::BindVertexArray(vao_);
    gl::DrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, count);
    gl::BindVertexArray(0);
    // The renderer turns culling on again for see-through meshes but does not choose the face, so
    // back-face culling must be restored here.
    gl::CullFace(GL_BACK);
    ++stats.drawCalls;
    stats.shadows = count;
}

}  // namespace engine
