/*
 * Turns the frame's mesh items into instanced draw calls. Draw filters and culls the items, picks
 * a level of detail for each, sorts them, packs one block of floats per instance into a shared
 * buffer, and then issues one call per run of equal meshes. MeshFor creates the GPU copy on first
 * use, keyed by mesh id, and ReleaseDestroyedMeshes drops it once the mesh has reported its end.
 * Init has to succeed before Draw, and the layout of an instance has to agree between the vertex
 * shader, MeshFor, BindInstanceAttributes and the packing loop.
 */
#include "engine/render/MeshDrawer.h"

#include "engine/render/Frustum.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// GLSL ES 3.00 subset; the version line is chosen at run time.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iEmissive;
layout(location = 8) in vec4 iSurface;
layout(location = 9) in vec4 iStripes;  // stripe colour, stripe count
uniform mat4 uViewProj;
out vec3 vLocal;
out vec4 vStripes;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vEmissive;
out vec4 vSurface;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // Inverse transpose for rotation times scale: divide by the squared axis lengths.
    vec3 inv = vec3(1.0 / max(dot(m[0], m[0]), 1e-12), 1.0 / max(dot(m[1], m[1]), 1e-12),
                    1.0 / max(dot(m[2], m[2]), 1e-12));
    vNormal = m * (aNormal * inv);
    vWorld = world.xyz;
    vColor = iColor;
    vEmissive = iEmissive;
    vSurface = iSurface;
    vLocal = aPosition;
    vStripes = iStripes;
    gl_Position = uViewProj * world;
}
)";

// Unlit instances leave early, skipping stripes, lights and the shoulder. Stripes go by the
// direction from the local origin: with 3 stripes the middle height gives s = 1.5 and d = 0, the
// base colour, while the bottom gives s = 0 and d = 0.5, the stripe colour. A point light at half
// its range keeps (1 - 0.25)^2 = 0.5625 of its strength. The shoulder turns a channel of 1.0 into
// about 0.93. The array size and loop limit of 16 must not be smaller than
// RenderFrame::kMaxPointLights.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vEmissive;
in vec4 vSurface;
in vec3 vLocal;
in vec4 vStripes;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;  // towards the light
uniform vec3 uSunColor;      // colour times intensity
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uPointCount;
uniform vec4 uPointPositionRange[16];
uniform vec4 uPointColor[16];
layout(location = 0) out vec4 fragColor;
void main() {
    if (vEmissive.a > 0.5) {
        fragColor = vec4(vColor.rgb + vEmissive.rgb, vColor.a);
        return;
    }
    vec3 base = vColor.rgb;
    if (vStripes.a > 0.0) {
        // Height on the mesh from 0 at its bottom to 1 at its top, in bands; the edges smoothed over a pixel.
        float h = normalize(vLocal).y * 0.5 + 0.5;
        float s = h * vStripes.a;
        float d = abs(fract(s) - 0.5);
        float w = max(fwidth(s), 1e-4);
        float band = smoothstep(0.25 - w, 0.25 + w, d);
        base = mix(base, vStripes.rgb, band);
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 toEye = normalize(uCameraPosition - vWorld);
    // Wrapped diffuse: soft, no hard terminator.
    float nl = dot(n, uSunDirection);
    float wrap = clamp(nl * 0.5 + 0.5, 0.0, 1.0);
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * (wrap * wrap);
    vec3 highlight = vec3(0.0);
    if (nl > 0.0) {
        vec3 h = normalize(uSunDirection + toEye);
        highlight = uSunColor * (pow(max(dot(n, h), 0.0), vSurface.y) * vSurface.x);
    }
    for (int i = 0; i < 16; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPositionRange[i].xyz - vWorld;
        float dist = length(d);
        float x = clamp(dist / max(uPointPositionRange[i].w, 1e-4), 0.0, 1.0);
        float fall = 1.0 - x * x;
        fall *= fall;
        float facing = max(dot(n, d / max(dist, 1e-4)), 0.0) * 0.7 + 0.3;
        light += uPointColor[i].rgb * (fall * facing);
    }
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * vSurface.z;
    vec3 color = base * light + highlight + (uAmbientSky * 0.6 + uSunColor * 0.4) * rim + vEmissive.rgb;
    // Soft shoulder above 0.8: bright surfaces keep their hue instead of clipping to white.
    vec3 over = max(color - 0.8, 0.0);
    color = min(color, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
    fragColor = vec4(color, vColor.a);
}
)";

// 16 floats of model matrix plus 16 of colour, emissive, surface and stripes: eight vec4s, 128
// bytes. It changes together with attribute locations 2 to 9.
constexpr int kMeshStride = 32;  // floats per mesh instance

// Stands in for items without a material. Its alpha of 1 puts them in the opaque pass.
const Material& DefaultMaterial() {
    static const Material m{};
    return m;
}

}  // namespace

// Deleting needs the GL entry points, so without them the names are simply dropped.
MeshDrawer::~MeshDrawer() {
    if (!gl::Loaded()) return;
    for (auto& [id, m] : meshes_) Delete(m);
    gl::DeleteBuffers(1, &instanceBuffer_);
}

bool MeshDrawer::Init(std::string* error) {
    if (!program_.Build(kMeshVertex, kMeshFragment,
                        {"uViewProj", "uCameraPosition", "uSunDirection", "uSunColor", "uAmbientSky", "uAmbientGround",
                         "uPointCount", "uPointPositionRange", "uPointColor"},
                        error))
        return false;
    // Only made once the program has built. After a failed Init the name stays 0, which the
    // destructor may pass to GL without effect.
    gl::GenBuffers(1, &instanceBuffer_);
    return true;
}

// Leaves the names in `mesh` as they were, so the entry must not be used afterwards.
void MeshDrawer::Delete(GpuMesh& mesh) {
    gl::DeleteVertexArrays(1, &mesh.vao);
    gl::DeleteBuffers(1, &mesh.vertexBuffer);
    gl::DeleteBuffers(1, &mesh.indexBuffer);
}

void MeshDrawer::ReleaseDestroyedMeshes() {
    // The call empties a list shared by the whole process, so each id reaches one caller only.
    for (std::uint64_t id : Mesh::TakeReleasedIds()) {
        auto it = meshes_.find(id);
        // A mesh that was destroyed without having been drawn has no GPU copy.
        if (it == meshes_.end()) continue;
        Delete(it->second);
        meshes_.erase(it);
    }
}

// Uploads the mesh on first sight and returns the stored entry after that. Ids come from a rising
// counter and are not reused, so an entry cannot be mistaken for that of a newer mesh. Creating an
// entry ends with no vertex array bound, so callers bind `vao` after this call.
MeshDrawer::GpuMesh& MeshDrawer::MeshFor(const Mesh& mesh) {
    auto found = meshes_.find(mesh.Id());
    if (found != meshes_.end()) return found->second;
    GpuMesh g;
    gl::GenVertexArrays(1, &g.vao);
    gl::BindVertexArray(g.vao);
    gl::GenBuffers(1, &g.vertexBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(Mesh::Vertex)),
                   mesh.Vertices().data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), nullptr);
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                            reinterpret_cast<const void*>(offsetof(Mesh::Vertex, normal)));
    gl::GenBuffers(1, &g.indexBuffer);
    // The element buffer binding is part of the vertex array's state, so this has to happen while
    // `g.vao` is bound.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                   mesh.Indices().data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<int>(mesh.Indices().size());
    // Only the enabling and the once-per-instance step are fixed here. The pointers depend on
    // where a run starts in the instance buffer, so BindInstanceAttributes sets them before each
    // draw.
    for (unsigned i = 2; i <= 9; ++i) {
        gl::EnableVertexAttribArray(i);
        gl::VertexAttribDivisor(i, 1);
    }
    gl::BindVertexArray(0);
    return meshes_.emplace(mesh.Id(), g).first->second;
}

// Works on the bound vertex array. Moving the pointers to `byteOffset` makes instance 0 of the
// draw read the first item of its run, without needing a base-instance draw call.
void MeshDrawer::BindInstanceAttributes(std::size_t byteOffset) {
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (unsigned i = 0; i < 8; ++i)
        gl::VertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kMeshStride * 4,
                                reinterpret_cast<const void*>(byteOffset + i * 16));
}

// The program must already be in use, because the Uniform calls act on the current one.
void MeshDrawer::SetLightUniforms(const RenderFrame& frame) {
    const ShaderProgram& p = program_;
    gl::Uniform3f(p["uCameraPosition"], frame.camera.position.x, frame.camera.position.y, frame.camera.position.z);
    // Without a sun the direction still has unit length and the colour is black, so the shader
    // needs no separate case.
    glm::vec3 toSun(0.0f, 1.0f, 0.0f);
    glm::vec3 sun(0.0f);
    if (frame.hasDirectionalLight) {
        const glm::vec3 d = frame.directionalLight.direction;
        // The light's direction points away from it while the shader wants the way towards it. A
        // zero vector keeps the upward default, as normalizing it would give NaN.
        if (glm::dot(d, d) > 0.0f) toSun = -glm::normalize(d);
        sun = frame.directionalLight.color * std::max(frame.directionalLight.intensity, 0.0f);
    }
    gl::Uniform3f(p["uSunDirection"], toSun.x, toSun.y, toSun.z);
    gl::Uniform3f(p["uSunColor"], sun.x, sun.y, sun.z);
    gl::Uniform3f(p["uAmbientSky"], frame.ambientSky.x, frame.ambientSky.y, frame.ambientSky.z);
    gl::Uniform3f(p["uAmbientGround"], frame.ambientGround.x, frame.ambientGround.y, frame.ambientGround.z);
    std::array<glm::vec4, RenderFrame::kMaxPointLights> positions{}, colors{};
    int count = 0;
    for (const RenderFrame::PointLight& l : frame.pointLights) {
        if (count == RenderFrame::kMaxPointLights) break;
        // Lights without strength or reach take no slot, so they do not count towards the limit.
        if (l.intensity <= 0.0f || l.range <= 0.0f) continue;
        positions[static_cast<std::size_t>(count)] = glm::vec4(l.position, l.range);
        colors[static_cast<std::size_t>(count)] = glm::vec4(l.color * l.intensity, 1.0f);
        ++count;
    }
    gl::Uniform1i(p["uPointCount"], count);
    if (count > 0) {
        gl::Uniform4fv(p["uPointPositionRange"], count, glm::value_ptr(positions[0]));
        gl::Uniform4fv(p["uPointColor"], count, glm::value_ptr(colors[0]));
    }
}

// Called once per pass. An item's alpha puts it in exactly one of the two, so calling both neither
// draws nor counts it twice.
void MeshDrawer::Draw(const RenderFrame& frame, const glm::mat4& viewProj, int targetHeight, bool transparent,
                      RenderStats& stats) {
    const Frustum frustum(viewProj);
    const glm::mat4 view = frame.camera.View();
    // Pixels across per world unit at depth 1.
    const float pixelsPerUnit = static_cast<float>(targetHeight) * 0.5f /
                                std::tan(glm::radians(std::clamp(frame.camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    order_.clear();
    // `chosen_` and `depth` are indexed by the item's place in frame.meshes, and `order_` holds
    // such places. Sorting `order_` therefore leaves the other two untouched.
    chosen_.assign(frame.meshes.size(), nullptr);
    std::vector<float> depth;
    if (transparent) depth.assign(frame.meshes.size(), 0.0f);
    for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
        const RenderFrame::MeshItem& item = frame.meshes[i];
        if (!item.mesh || item.mesh->Indices().empty()) continue;
        const Material& m = item.material ? *item.material : DefaultMaterial();
        if ((m.color.a < 1.0f) != transparent) continue;
        // Fully see-through items pass the test above in the transparent pass but would add
        // nothing to the picture.
        if (m.color.a <= 0.0f) continue;
        const glm::vec3 centre(item.model[3]);
        const float radius = Frustum::BoundingRadius(*item.mesh, item.model);
        if (!frustum.SphereVisible(centre, radius)) {
            ++stats.culled;
            continue;
        }
        // View z grows away from the camera, so positive values lie in front of it.
        const float z = (view * glm::vec4(centre, 1.0f)).z;
        if (transparent) depth[i] = z;
        // For a target 1080 high and a 90 degree field of view pixelsPerUnit is 540, so a radius
        // of 1 at z = 10 covers 2 * 540 / 10 = 108 pixels. A centre level with or behind the
        // camera gives no usable size, so the full mesh is kept.
        chosen_[i] = z > 0.0f ? &item.mesh->ForPixels(2.0f * radius * pixelsPerUnit / z) : item.mesh;
        order_.push_back(i);
    }
    if (order_.empty()) return;
    // Blending needs the farthest first. Opaque items are ordered by the id of the chosen mesh
    // instead, which brings equal meshes together into the longest possible runs.
    if (transparent)
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
    else
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return chosen_[a]->Id() < chosen_[b]->Id(); });

    instanceData_.resize(order_.size() * kMeshStride);
    float* out = instanceData_.data();
    for (std::uint32_t i : order_) {
        const RenderFrame::MeshItem& item = frame.meshes[i];
        const Material& m = item.material ? *item.material : DefaultMaterial();
        std::memcpy(out, glm::value_ptr(item.model), 64);
        const glm::vec3 e = m.emissive * m.emissiveIntensity;
        // Same order as iColor, iEmissive, iSurface and iStripes in the vertex shader. The unlit
        // flag travels in emissive alpha. Shininess is kept at 1 or more because GLSL leaves
        // pow(0, 0) undefined.
        const float rest[16] = {m.color.r, m.color.g, m.color.b, m.color.a, e.r, e.g, e.b, m.unlit ? 1.0f : 0.0f,
                                m.specular, std::max(m.shininess, 1.0f), m.rim, 0.0f,
                                m.stripeColor.r, m.stripeColor.g, m.stripeColor.b, std::max(m.stripes, 0.0f)};
        std::memcpy(out + 16, rest, sizeof rest);
        out += kMeshStride;
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                   GL_STREAM_DRAW);

    program_.Use();
    program_.SetMat4("uViewProj", viewProj);
    SetLightUniforms(frame);
    // Each pass takes one run of neighbours sharing a mesh. Back-to-front order can split a mesh
    // up: A A B A becomes three draws.
    for (std::size_t start = 0; start < order_.size();) {
        const Mesh* mesh = chosen_[order_[start]];
        std::size_t end = start + 1;
        while (end < order_.size() && chosen_[order_[end]] == mesh) ++end;
        GpuMesh& g = MeshFor(*mesh);
        gl::BindVertexArray(g.vao);
        // A run starting at item 3 begins at byte 3 * 32 * 4 = 384.
        BindInstanceAttributes(start * kMeshStride * sizeof(float));
        gl::DrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<int>(end - start));
        ++stats.drawCalls;
        stats.meshInstances += static_cast<int>(end - start);
        start = end;
    }
    gl::BindVertexArray(0);
}

}  // namespace engine
