#include "engine/render/Renderer.h"

#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace engine {

namespace {

// ---- shaders (GLSL ES 3.00 subset; the version line is chosen at run time) ----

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

const char* kTextVertex = R"(
layout(location = 0) in vec2 aCorner;  // [0, 1]
layout(location = 1) in vec4 iAnchor;
layout(location = 2) in vec4 iRect;     // min xy, max xy in world units along right and up
layout(location = 3) in vec4 iUv;       // min uv, max uv (v down)
layout(location = 4) in vec4 iColor;
layout(location = 5) in vec4 iOutline;
layout(location = 6) in vec4 iParams;   // outline width
layout(location = 7) in vec4 iRight;
layout(location = 8) in vec4 iUp;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
out float vOutlineWidth;
void main() {
    vec2 p = mix(iRect.xy, iRect.zw, aCorner);
    vec3 world = iAnchor.xyz + iRight.xyz * p.x + iUp.xyz * p.y;
    vUv = vec2(mix(iUv.x, iUv.z, aCorner.x), mix(iUv.w, iUv.y, aCorner.y));
    vColor = iColor;
    vOutline = iOutline;
    vOutlineWidth = iParams.x;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
in float vOutlineWidth;
uniform sampler2D uAtlas;
layout(location = 0) out vec4 fragColor;
void main() {
    float d = texture(uAtlas, vUv).r;
    float w = max(fwidth(d) * 0.7, 1e-4);
    float fill = smoothstep(0.5 - w, 0.5 + w, d);
    float edge = 0.5 - 0.5 * clamp(vOutlineWidth, 0.0, 0.95);
    float outline = vOutlineWidth > 0.0 ? smoothstep(edge - w, edge + w, d) : 0.0;
    vec4 back = vec4(vOutline.rgb, vOutline.a * outline);
    float a = mix(back.a, vColor.a, fill);
    vec3 rgb = a > 0.0 ? (vColor.rgb * vColor.a * fill + back.rgb * back.a * (1.0 - fill)) / a : vColor.rgb;
    if (a <= 0.003) discard;
    fragColor = vec4(rgb, a);
}
)";

constexpr int kMeshStride = 32;      // floats per mesh instance
constexpr int kTextStride = 32;      // floats per glyph
constexpr int kParticleStride = 8;   // floats per particle
constexpr float kShadowDrop = 8.0f;  // shadow reach below a caster, in caster radii

void SetMat4(int location, const glm::mat4& m) { gl::UniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m)); }

// Frustum planes (normal xyz, distance w), inside where dot(n, p) + w >= 0.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    std::array<glm::vec4, 6> planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : planes) {
        const float len = glm::length(glm::vec3(p));
        if (len > 0.0f) p /= len;
    }
    return planes;
}

bool SphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 centre, float radius) {
    for (const glm::vec4& p : planes)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

float MaxScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

const Material& DefaultMaterial() {
    static const Material m{};
    return m;
}

}  // namespace

int Renderer::Program::operator[](const std::string& name) const {
    auto it = uniforms.find(name);
    return it == uniforms.end() ? -1 : it->second;
}

std::unique_ptr<Renderer> Renderer::Create(const Options& options, std::string* error) {
    if (!gl::Loaded()) {
        if (error) *error = "OpenGL functions are not loaded (no context)";
        return nullptr;
    }
    std::unique_ptr<Renderer> r(new Renderer(options));
    if (!r->Init(error)) return nullptr;
    return r;
}

Renderer::Renderer(const Options& options) : options_(options) {}

bool Renderer::Init(std::string* error) {
    auto build = [&](Program& program, const char* vs, const char* fs, std::initializer_list<const char*> names) {
        program.id = glsetup::BuildProgram(vs, fs, "shader", error);
        if (!program.id) return false;
        for (const char* n : names) program.uniforms[n] = gl::GetUniformLocation(program.id, n);
        return true;
    };
    if (!build(meshProgram_, kMeshVertex, kMeshFragment,
               {"uViewProj", "uCameraPosition", "uSunDirection", "uSunColor", "uAmbientSky", "uAmbientGround",
                "uPointCount", "uPointPositionRange", "uPointColor"}) ||
        !build(shadowProgram_, kShadowVertex, kShadowFragment,
               {"uViewProj", "uDrop", "uSlant", "uDepth", "uInverseViewProj", "uViewport", "uShadowColor"}) ||
        !build(particleProgram_, kParticleVertex, kParticleFragment, {"uViewProj", "uRight", "uUp"}) ||
        !build(textProgram_, kTextVertex, kTextFragment, {"uViewProj", "uAtlas"}))
        return false;

    gl::GenBuffers(1, &instanceBuffer_);

    // Shadow volume: a box, x and z in [-1, 1], y in [-0.5, 0.5] (the shader lifts it to [0, 1]).
    const MeshPtr volume = Primitives::Box(glm::vec3(2.0f, 1.0f, 2.0f));
    shadowIndexCount_ = static_cast<int>(volume->Indices().size());
    gl::GenVertexArrays(1, &shadowVao_);
    gl::BindVertexArray(shadowVao_);
    gl::GenBuffers(1, &shadowVertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, shadowVertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(volume->Vertices().size() * sizeof(Mesh::Vertex)),
                   volume->Vertices().data(), GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex), nullptr);
    gl::GenBuffers(1, &shadowIndexBuffer_);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, shadowIndexBuffer_);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(volume->Indices().size() * sizeof(std::uint32_t)),
                   volume->Indices().data(), GL_STATIC_DRAW);
    gl::GenBuffers(1, &shadowInstanceBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, shadowInstanceBuffer_);
    glsetup::InstanceVec4Attributes(1, 1, 16);

    // Billboards share one quad.
    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    gl::GenBuffers(1, &quadVertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);

    gl::GenVertexArrays(1, &particleVao_);
    gl::BindVertexArray(particleVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer_);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    gl::GenBuffers(1, &particleInstanceBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, particleInstanceBuffer_);
    glsetup::InstanceVec4Attributes(1, 2, kParticleStride * 4);

    const float textQuad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    gl::GenVertexArrays(1, &textVao_);
    gl::BindVertexArray(textVao_);
    gl::GenBuffers(1, &textQuadBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, textQuadBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof textQuad, textQuad, GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    gl::GenBuffers(1, &textInstanceBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, textInstanceBuffer_);
    glsetup::InstanceVec4Attributes(1, 8, kTextStride * 4);
    gl::BindVertexArray(0);
    return true;
}

Renderer::~Renderer() {
    if (!gl::Loaded()) return;
    ReleaseTargets();
    for (auto& [id, m] : meshes_) {
        gl::DeleteVertexArrays(1, &m.vao);
        gl::DeleteBuffers(1, &m.vertexBuffer);
        gl::DeleteBuffers(1, &m.indexBuffer);
    }
    for (auto& [font, t] : fontTextures_) gl::DeleteTextures(1, &t.texture);
    const unsigned buffers[] = {instanceBuffer_,  shadowVertexBuffer_,    shadowIndexBuffer_, shadowInstanceBuffer_,
                                quadVertexBuffer_, particleInstanceBuffer_, textInstanceBuffer_, textQuadBuffer_};
    gl::DeleteBuffers(static_cast<int>(std::size(buffers)), buffers);
    const unsigned vaos[] = {shadowVao_, particleVao_, textVao_};
    gl::DeleteVertexArrays(3, vaos);
    for (Program* p : {&meshProgram_, &shadowProgram_, &particleProgram_, &textProgram_})
        if (p->id) gl::DeleteProgram(p->id);
}

void Renderer::ReleaseTargets() {
    const bool separateScene = sceneFbo_ != resolveFbo_;
    if (separateScene) {
        if (sceneFbo_) gl::DeleteFramebuffers(1, &sceneFbo_);
        if (sceneColor_) gl::DeleteRenderbuffers(1, &sceneColor_);
        if (sceneDepth_) gl::DeleteRenderbuffers(1, &sceneDepth_);
    }
    if (resolveFbo_) gl::DeleteFramebuffers(1, &resolveFbo_);
    if (decalFbo_) gl::DeleteFramebuffers(1, &decalFbo_);
    if (resolveColor_) gl::DeleteTextures(1, &resolveColor_);
    if (resolveDepth_) gl::DeleteTextures(1, &resolveDepth_);
    sceneFbo_ = sceneColor_ = sceneDepth_ = resolveFbo_ = resolveColor_ = resolveDepth_ = decalFbo_ = 0;
    width_ = height_ = 0;
}

void Renderer::EnsureTargets(int width, int height) {
    if (width == width_ && height == height_ && resolveFbo_) return;
    ReleaseTargets();
    width_ = width;
    height_ = height;

    auto texture = [&](unsigned& name, int internal, unsigned format, unsigned type) {
        name = glsetup::NewTexture(GL_NEAREST);
        gl::TexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, type, nullptr);
    };
    texture(resolveColor_, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    texture(resolveDepth_, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    gl::GenFramebuffers(1, &resolveFbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_, 0);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, resolveDepth_, 0);
    if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render target is incomplete");

    gl::GenFramebuffers(1, &decalFbo_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, decalFbo_);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor_, 0);

    int maxSamples = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int samples = std::min(options_.samples, maxSamples);
    if (samples > 1) {
        gl::GenFramebuffers(1, &sceneFbo_);
        gl::BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
        gl::GenRenderbuffers(1, &sceneColor_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
        gl::GenRenderbuffers(1, &sceneDepth_);
        gl::BindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
        gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
        if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("multisampled render target is incomplete; drawing without anti-aliasing");
            gl::DeleteFramebuffers(1, &sceneFbo_);
            gl::DeleteRenderbuffers(1, &sceneColor_);
            gl::DeleteRenderbuffers(1, &sceneDepth_);
            sceneColor_ = sceneDepth_ = 0;
            sceneFbo_ = resolveFbo_;
        }
    } else {
        sceneFbo_ = resolveFbo_;
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Renderer::GpuMesh& Renderer::MeshFor(const Mesh& mesh) {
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
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                   mesh.Indices().data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<int>(mesh.Indices().size());
    for (unsigned i = 2; i <= 9; ++i) {
        gl::EnableVertexAttribArray(i);
        gl::VertexAttribDivisor(i, 1);
    }
    gl::BindVertexArray(0);
    return meshes_.emplace(mesh.Id(), g).first->second;
}

void Renderer::BindInstanceAttributes(std::size_t byteOffset) {
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (unsigned i = 0; i < 8; ++i)
        gl::VertexAttribPointer(2 + i, 4, GL_FLOAT, GL_FALSE, kMeshStride * 4,
                                reinterpret_cast<const void*>(byteOffset + i * 16));
}

void Renderer::SetLightUniforms(const RenderFrame& frame) {
    const Program& p = meshProgram_;
    gl::Uniform3f(p["uCameraPosition"], frame.camera.position.x, frame.camera.position.y, frame.camera.position.z);
    glm::vec3 toSun(0.0f, 1.0f, 0.0f);
    glm::vec3 sun(0.0f);
    if (frame.hasDirectionalLight) {
        const glm::vec3 d = frame.directionalLight.direction;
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

void Renderer::DrawMeshes(const RenderFrame& frame, const glm::mat4& viewProj, bool transparent) {
    const auto planes = FrustumPlanes(viewProj);
    const glm::mat4 view = frame.camera.View();
    // Pixels across per world unit at depth 1.
    const float pixelsPerUnit = static_cast<float>(height_) * 0.5f /
                                std::tan(glm::radians(std::clamp(frame.camera.fieldOfView, 0.01f, 179.0f)) * 0.5f);
    order_.clear();
    chosen_.assign(frame.meshes.size(), nullptr);
    std::vector<float> depth;
    if (transparent) depth.assign(frame.meshes.size(), 0.0f);
    for (std::uint32_t i = 0; i < frame.meshes.size(); ++i) {
        const RenderFrame::MeshItem& item = frame.meshes[i];
        if (!item.mesh || item.mesh->Indices().empty()) continue;
        const Material& m = item.material ? *item.material : DefaultMaterial();
        if ((m.color.a < 1.0f) != transparent) continue;
        if (m.color.a <= 0.0f) continue;
        const glm::vec3 centre(item.model[3]);
        const float radius = item.mesh->Radius() * MaxScale(item.model);
        if (!SphereVisible(planes, centre, radius)) {
            ++stats_.culled;
            continue;
        }
        const float z = (view * glm::vec4(centre, 1.0f)).z;
        if (transparent) depth[i] = z;
        chosen_[i] = z > 0.0f ? &item.mesh->ForPixels(2.0f * radius * pixelsPerUnit / z) : item.mesh;
        order_.push_back(i);
    }
    if (order_.empty()) return;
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
        const float rest[16] = {m.color.r, m.color.g, m.color.b, m.color.a, e.r, e.g, e.b, m.unlit ? 1.0f : 0.0f,
                                m.specular, std::max(m.shininess, 1.0f), m.rim, 0.0f,
                                m.stripeColor.r, m.stripeColor.g, m.stripeColor.b, std::max(m.stripes, 0.0f)};
        std::memcpy(out + 16, rest, sizeof rest);
        out += kMeshStride;
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                   GL_STREAM_DRAW);

    gl::UseProgram(meshProgram_.id);
    SetMat4(meshProgram_["uViewProj"], viewProj);
    SetLightUniforms(frame);
    for (std::size_t start = 0; start < order_.size();) {
        const Mesh* mesh = chosen_[order_[start]];
        std::size_t end = start + 1;
        while (end < order_.size() && chosen_[order_[end]] == mesh) ++end;
        GpuMesh& g = MeshFor(*mesh);
        gl::BindVertexArray(g.vao);
        BindInstanceAttributes(start * kMeshStride * sizeof(float));
        gl::DrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<int>(end - start));
        ++stats_.drawCalls;
        stats_.meshInstances += static_cast<int>(end - start);
        start = end;
    }
    gl::BindVertexArray(0);
}

void Renderer::DrawShadows(const RenderFrame& frame, const glm::mat4& viewProj) {
    const auto planes = FrustumPlanes(viewProj);
    // Shadows fall along the main light, straight down without one; a low sun is held at a slant of 1.5.
    glm::vec2 slant(0.0f);
    const glm::vec3 d = frame.directionalLight.direction;
    if (frame.hasDirectionalLight && d.y < 0.0f) {
        slant = glm::vec2(d.x, d.z) / -d.y;
        const float len = glm::length(slant);
        if (len > 1.5f) slant *= 1.5f / len;
    }
    instanceData_.clear();
    for (const RenderFrame::MeshItem& item : frame.meshes) {
        if (!item.blobShadow || !item.mesh) continue;
        const glm::vec3 centre(item.model[3]);
        const float radius = item.mesh->Radius() * MaxScale(item.model);
        if (radius <= 0.0f) continue;
        const float half = radius * kShadowDrop * 0.5f;
        const glm::vec3 middle = centre + glm::vec3(slant.x * half, -half, slant.y * half);
        const float reach = radius * (1.3f + kShadowDrop * 0.3f) + half * (1.0f + glm::length(slant));
        if (!SphereVisible(planes, middle, reach)) continue;
        instanceData_.insert(instanceData_.end(), {centre.x, centre.y, centre.z, radius});
    }
    if (instanceData_.empty()) return;
    const int count = static_cast<int>(instanceData_.size() / 4);
    gl::BindBuffer(GL_ARRAY_BUFFER, shadowInstanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                   GL_STREAM_DRAW);

    gl::BindFramebuffer(GL_FRAMEBUFFER, decalFbo_);
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_FRONT);  // back faces: one layer per volume, also with the camera inside
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
    gl::UseProgram(shadowProgram_.id);
    SetMat4(shadowProgram_["uViewProj"], viewProj);
    SetMat4(shadowProgram_["uInverseViewProj"], glm::inverse(viewProj));
    gl::Uniform2f(shadowProgram_["uViewport"], static_cast<float>(width_), static_cast<float>(height_));
    gl::Uniform1f(shadowProgram_["uDrop"], kShadowDrop);
    gl::Uniform2f(shadowProgram_["uSlant"], slant.x, slant.y);
    gl::Uniform3f(shadowProgram_["uShadowColor"], frame.shadowColor.r, frame.shadowColor.g, frame.shadowColor.b);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, resolveDepth_);
    gl::Uniform1i(shadowProgram_["uDepth"], 0);
    gl::BindVertexArray(shadowVao_);
    gl::DrawElementsInstanced(GL_TRIANGLES, shadowIndexCount_, GL_UNSIGNED_INT, nullptr, count);
    gl::BindVertexArray(0);
    gl::CullFace(GL_BACK);
    ++stats_.drawCalls;
    stats_.shadows = count;
}

void Renderer::DrawParticles(const RenderFrame& frame, const glm::mat4& viewProj) {
    if (frame.particles.empty()) return;
    const glm::mat4 view = frame.camera.View();
    order_.resize(frame.particles.size());
    std::iota(order_.begin(), order_.end(), 0u);
    std::vector<float> depth(frame.particles.size());
    for (std::size_t i = 0; i < frame.particles.size(); ++i)
        depth[i] = (view * glm::vec4(frame.particles[i].position, 1.0f)).z;
    std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
    instanceData_.clear();
    for (std::uint32_t i : order_) {
        const RenderFrame::Particle& p = frame.particles[i];
        if (depth[i] <= 0.0f || p.color.a <= 0.0f || p.size <= 0.0f) continue;
        instanceData_.insert(instanceData_.end(),
                             {p.position.x, p.position.y, p.position.z, p.size, p.color.r, p.color.g, p.color.b, p.color.a});
    }
    if (instanceData_.empty()) return;
    const int count = static_cast<int>(instanceData_.size() / kParticleStride);
    gl::BindBuffer(GL_ARRAY_BUFFER, particleInstanceBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                   GL_STREAM_DRAW);
    gl::UseProgram(particleProgram_.id);
    SetMat4(particleProgram_["uViewProj"], viewProj);
    const glm::vec3 right = frame.camera.Right(), up = frame.camera.Up();
    gl::Uniform3f(particleProgram_["uRight"], right.x, right.y, right.z);
    gl::Uniform3f(particleProgram_["uUp"], up.x, up.y, up.z);
    gl::BindVertexArray(particleVao_);
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
    gl::BindVertexArray(0);
    ++stats_.drawCalls;
    stats_.particles = count;
}

unsigned Renderer::FontTextureFor(Font& font) {
    FontTexture& t = fontTextures_[&font];
    if (!t.texture) t.texture = glsetup::NewTexture(GL_LINEAR);
    if (t.version != font.AtlasVersion()) {
        glsetup::UploadAtlas(t.texture, font.AtlasSize(), font.Atlas().data());
        t.version = font.AtlasVersion();
    }
    return t.texture;
}

void Renderer::DrawTexts(const RenderFrame& frame, const glm::mat4& viewProj) {
    if (frame.texts.empty()) return;
    const glm::mat4 view = frame.camera.View();
    // Far texts first; one draw per font.
    std::vector<std::uint32_t> byDepth(frame.texts.size());
    std::iota(byDepth.begin(), byDepth.end(), 0u);
    std::vector<float> depth(frame.texts.size());
    for (std::size_t i = 0; i < frame.texts.size(); ++i) depth[i] = (view * glm::vec4(frame.texts[i].position, 1.0f)).z;
    std::stable_sort(byDepth.begin(), byDepth.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });

    gl::UseProgram(textProgram_.id);
    SetMat4(textProgram_["uViewProj"], viewProj);
    gl::Uniform1i(textProgram_["uAtlas"], 0);
    gl::ActiveTexture(GL_TEXTURE0);
    for (bool bold : {false, true}) {
        Font* font = Font::Default(bold);
        if (!font) continue;
        instanceData_.clear();
        for (std::uint32_t i : byDepth) {
            const RenderFrame::Text& t = frame.texts[i];
            if (t.bold != bold || t.text.empty() || depth[i] <= 0.0f || t.size <= 0.0f) continue;
            const glm::vec3 right = t.faceCamera ? frame.camera.Right() : t.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
            const glm::vec3 up = t.faceCamera ? frame.camera.Up() : t.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
            for (const Font::Quad& q : font->Layout(t.text)) {
                const glm::vec2 mn = q.min * t.size, mx = q.max * t.size;
                instanceData_.insert(instanceData_.end(),
                                     {t.position.x, t.position.y, t.position.z, 0.0f, mn.x, mn.y, mx.x, mx.y, q.uvMin.x,
                                      q.uvMin.y, q.uvMax.x, q.uvMax.y, t.color.r, t.color.g, t.color.b, t.color.a,
                                      t.outlineColor.r, t.outlineColor.g, t.outlineColor.b, t.outlineColor.a,
                                      t.outlineWidth, 0.0f, 0.0f, 0.0f, right.x, right.y, right.z, 0.0f, up.x, up.y, up.z,
                                      0.0f});
            }
        }
        if (instanceData_.empty()) continue;
        const int count = static_cast<int>(instanceData_.size() / kTextStride);
        gl::BindTexture(GL_TEXTURE_2D, FontTextureFor(*font));
        gl::BindBuffer(GL_ARRAY_BUFFER, textInstanceBuffer_);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                       instanceData_.data(), GL_STREAM_DRAW);
        gl::BindVertexArray(textVao_);
        gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
        gl::BindVertexArray(0);
        ++stats_.drawCalls;
        stats_.glyphs += count;
    }
}

void Renderer::Render(const RenderFrame& frame, int width, int height) {
    stats_ = {};
    for (std::uint64_t id : Mesh::TakeReleasedIds()) {
        auto it = meshes_.find(id);
        if (it == meshes_.end()) continue;
        gl::DeleteVertexArrays(1, &it->second.vao);
        gl::DeleteBuffers(1, &it->second.vertexBuffer);
        gl::DeleteBuffers(1, &it->second.indexBuffer);
        meshes_.erase(it);
    }
    EnsureTargets(std::max(width, 1), std::max(height, 1));
    const glm::mat4 viewProj =
        frame.camera.ViewProjection(glm::vec2(static_cast<float>(width_), static_cast<float>(height_)));

    // Opaque surfaces. Other drawers (the UI) may have left state behind.
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    gl::Viewport(0, 0, width_, height_);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::DepthMask(GL_TRUE);
    const glm::vec4 bg = frame.camera.background;
    gl::ClearColor(bg.r, bg.g, bg.b, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    // Meshes wind counter-clockwise by the right-hand rule; the left-handed view turns that clockwise.
    gl::FrontFace(GL_CW);
    gl::Disable(GL_BLEND);
    DrawMeshes(frame, viewProj, false);

    if (sceneFbo_ != resolveFbo_) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                            GL_NEAREST);
    }

    // Soft shadows read the resolved depth.
    DrawShadows(frame, viewProj);

    // See-through surfaces, particles and texts: depth-tested, not written.
    gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    gl::Enable(GL_CULL_FACE);
    DrawMeshes(frame, viewProj, true);
    gl::Disable(GL_CULL_FACE);
    DrawParticles(frame, viewProj);
    DrawTexts(frame, viewProj);

    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

glm::ivec2 Renderer::BindTarget() {
    if (!resolveFbo_) EnsureTargets(std::max(width_, 1), std::max(height_, 1));
    gl::BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    gl::Viewport(0, 0, width_, height_);
    return {width_, height_};
}

void Renderer::Present(int windowWidth, int windowHeight) {
    if (!resolveFbo_) return;
    gl::Disable(GL_SCISSOR_TEST);
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, windowWidth, windowHeight);
    const bool same = windowWidth == width_ && windowHeight == height_;
    gl::BlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                        same ? GL_NEAREST : GL_LINEAR);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image Renderer::ReadPixels() {
    if (!resolveFbo_) return {};
    Image image(width_, height_);
    std::vector<std::uint8_t> raw(image.Pixels().size());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    gl::ReadBuffer(GL_COLOR_ATTACHMENT0);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    const std::size_t row = static_cast<std::size_t>(width_) * 4u;
    for (int y = 0; y < height_; ++y)
        std::memcpy(image.Pixels().data() + static_cast<std::size_t>(y) * row,
                    raw.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
    // A screenshot is opaque.
    for (std::size_t i = 3; i < image.Pixels().size(); i += 4) image.Pixels()[i] = 255;
    return image;
}

}  // namespace engine
