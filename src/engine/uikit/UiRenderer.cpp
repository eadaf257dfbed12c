/*
 * Draws a whole UI batch with one instanced call, each UiQuad being one instance that the vertex
 * shader expands into four corners. Create builds the program, the buffer and the textures; Draw
 * then refreshes changed atlases, uploads the quads, sets the blend state and draws. The shader
 * picks shape, sprite or text per quad, so quads of different kinds mix freely without breaking
 * the batch. All of it needs a current GL context with loaded entry points.
 */
#include "engine/uikit/UiRenderer.h"

#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"
#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiSpriteAtlas.h"

namespace engine {
namespace {

// GLSL ES 3.00 subset; the version line is chosen at run time.
const char* kVertex = R"(
layout(location = 0) in vec4 iAxes0;   // origin.xy, axisX.xy
layout(location = 1) in vec4 iAxes1;   // axisY.xy, corner radius, border width
layout(location = 2) in vec4 iUv;      // uv at the upper-left, uv at the lower-right
layout(location = 3) in vec4 iTop;
layout(location = 4) in vec4 iBottom;
layout(location = 5) in vec4 iBorder;
layout(location = 6) in vec4 iKind;    // kind, shape, fill method, fill amount
layout(location = 7) in vec4 iExtra;   // fill origin, clockwise, outline width, softness
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vTex;
out vec4 vColor;
flat out vec4 vBorder;
flat out vec4 vKind;
flat out vec4 vExtra;
flat out vec4 vShape;  // size.xy in pixels, radius, border width
void main() {
    int id = gl_VertexID;
    vec2 c = vec2(float(id & 1), float((id >> 1) & 1));
    vec2 p = iAxes0.xy + iAxes0.zw * c.x + iAxes1.xy * c.y;
    vLocal = c;
    vTex = vec2(mix(iUv.x, iUv.z, c.x), mix(iUv.w, iUv.y, c.y));
    vColor = mix(iBottom, iTop, c.y);
    vBorder = iBorder;
    vKind = iKind;
    vExtra = iExtra;
    vShape = vec4(length(iAxes0.zw), length(iAxes1.xy), iAxes1.z, iAxes1.w);
    gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Each branch yields a premultiplied colour, which FillMask then scales. For shapes, d is the
// distance to the edge in pixels, negative inside: d = 0 gives half cover, and with a border 2
// wide, d = -1 shows border while d = -3 shows fill. Sprite texels are tinted without being
// multiplied by their own alpha, so they count as premultiplied already. Glyph edges lie at a
// field value of 0.5; an outline width of 0.4 moves the outer edge to 0.3. A radial fill from
// origin 0 starts at the bottom, so a clockwise 0.25 shows the lower-left quarter.
const char* kFragment = R"(
in vec2 vLocal;
in vec2 vTex;
in vec4 vColor;
flat in vec4 vBorder;
flat in vec4 vKind;
flat in vec4 vExtra;
flat in vec4 vShape;
uniform sampler2D uSprites;
uniform sampler2D uRegular;
uniform sampler2D uBold;
layout(location = 0) out vec4 fragColor;

float FillMask() {
    int method = int(vKind.z + 0.5);
    float amount = vKind.w;
    int origin = int(vExtra.x + 0.5);
    if (method == 1) {
        float x = origin == 1 ? 1.0 - vLocal.x : vLocal.x;
        return x <= amount ? 1.0 : 0.0;
    }
    if (method == 2) {
        float y = origin == 1 ? 1.0 - vLocal.y : vLocal.y;
        return y <= amount ? 1.0 : 0.0;
    }
    if (method == 3) {
        if (amount >= 1.0) return 1.0;
        vec2 d = (vLocal - 0.5) * vShape.xy;
        float a = atan(d.y, d.x);
        float start = radians(-90.0 + 90.0 * float(origin));
        float turn = vExtra.y > 0.5 ? start - a : a - start;
        float t = mod(turn, 6.2831853) / 6.2831853;
        return t <= amount ? 1.0 : 0.0;
    }
    return 1.0;
}

vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }

void main() {
    int kind = int(vKind.x + 0.5);
    vec4 outColor;
    if (kind == 0) {
        vec2 size = vShape.xy;
        vec2 half_ = size * 0.5;
        vec2 p = (vLocal - 0.5) * size;
        int shape = int(vKind.y + 0.5);
        float d;
        if (shape == 2) {
            float k = min(half_.x, half_.y);
            d = (length(p / max(half_, vec2(1e-4))) - 1.0) * k;
        } else {
            float r = shape == 1 ? min(vShape.z, min(half_.x, half_.y)) : 0.0;
            vec2 q = abs(p) - half_ + vec2(r);
            d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
        }
        float w = max(1.0, vExtra.w);
        float cover = clamp(0.5 - d / w, 0.0, 1.0);
        vec4 fill = Premultiplied(vColor);
        if (vShape.w > 0.0) {
            float inner = clamp(0.5 - (d + vShape.w), 0.0, 1.0);
            fill = mix(Premultiplied(vBorder), fill, inner);
        }
        outColor = fill * cover;
    } else if (kind == 1) {
        vec4 t = texture(uSprites, vTex);
        outColor = t * vec4(vColor.rgb, 1.0) * vColor.a;
    } else {
        float d = kind == 3 ? texture(uBold, vTex).r : texture(uRegular, vTex).r;
        float w = max(fwidth(d) * 0.7, 1e-4);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float outlineWidth = vExtra.z;
        float edge = 0.5 - 0.5 * clamp(outlineWidth, 0.0, 0.95);
        float outline = outlineWidth > 0.0 ? smoothstep(edge - w, edge + w, d) : 0.0;
        outColor = Premultiplied(vColor) * fill + Premultiplied(vBorder) * outline * (1.0 - fill);
    }
    outColor *= FillMask();
    if (outColor.a <= 0.002) discard;
    fragColor = outColor;
}
)";

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string* error) {
    if (!gl::Loaded()) {
        if (error) *error = "the UI drawer needs loaded GL entry points";
        return nullptr;
    }
    std::unique_ptr<UiRenderer> r(new UiRenderer());
    // On failure the unique_ptr destroys the half-built renderer, and the destructor frees
    // whatever handles were already made.
    if (!r->Init(error)) return nullptr;
    return r;
}

UiRenderer::~UiRenderer() {
    // Without entry points no delete function could be called.
    if (!gl::Loaded()) return;
    if (program_) gl::DeleteProgram(program_);
    if (vao_) gl::DeleteVertexArrays(1, &vao_);
    if (instances_) gl::DeleteBuffers(1, &instances_);
    if (spriteTexture_) gl::DeleteTextures(1, &spriteTexture_);
    for (unsigned& t : fontTexture_)
        if (t) gl::DeleteTextures(1, &t);
}

bool UiRenderer::Init(std::string* error) {
    program_ = glsetup::BuildProgram(kVertex, kFragment, "UI shader", error);
    if (!program_) return false;
    // Uniform1i writes to the program in use, so it must be bound first. The sampler units stay
    // stored in the program, and Draw has to bind its textures to the same units 0, 1 and 2.
    gl::UseProgram(program_);
    uScreen_ = gl::GetUniformLocation(program_, "uScreen");
    gl::Uniform1i(gl::GetUniformLocation(program_, "uSprites"), 0);
    gl::Uniform1i(gl::GetUniformLocation(program_, "uRegular"), 1);
    gl::Uniform1i(gl::GetUniformLocation(program_, "uBold"), 2);
    gl::UseProgram(0);

    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &instances_);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
    // The attribute setup records the buffer bound at this moment in the vertex array, which is
    // why Draw binds only the vertex array for drawing. Eight vec4 cover the 128 bytes of a
    // UiQuad, so a field added there needs a matching change here and in the vertex shader.
    glsetup::InstanceVec4Attributes(0, 8, static_cast<int>(sizeof(UiQuad)));
    gl::BindVertexArray(0);
    gl::BindBuffer(GL_ARRAY_BUFFER, 0);

    spriteTexture_ = glsetup::NewTexture(GL_LINEAR);
    fontTexture_[0] = glsetup::NewTexture(GL_LINEAR);
    fontTexture_[1] = glsetup::NewTexture(GL_LINEAR);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void UiRenderer::UploadTextures() {
    const UiSpriteAtlas& atlas = UiSpriteAtlas::Shared();
    // Uploading happens only when the atlas version differs from the one last sent, so an
    // unchanged atlas costs one comparison per draw.
    if (atlas.version() != spriteVersion_) {
        gl::BindTexture(GL_TEXTURE_2D, spriteTexture_);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.image().Width(), atlas.image().Height(), 0, GL_RGBA,
                       GL_UNSIGNED_BYTE, atlas.image().Pixels().data());
        spriteVersion_ = atlas.version();
    }
    for (int i = 0; i < 2; ++i) {
        Font* font = Font::Default(i == 1);
        // Index 0 is the regular font and 1 the bold one. A missing font is skipped and its
        // texture keeps what it had.
        if (!font || font->AtlasVersion() == fontVersion_[i]) continue;
        glsetup::UploadAtlas(fontTexture_[i], font->AtlasWidth(), font->AtlasHeight(), font->Atlas().data());
        fontVersion_[i] = font->AtlasVersion();
    }
}

// Expects quads in pixels of a target of this width and height. The call count stays 0 when there
// is nothing to draw, and is 1 otherwise.
void UiRenderer::Draw(const UiBatch& batch, int width, int height) {
    drawCalls_ = 0;
    if (batch.quads.empty() || width <= 0 || height <= 0) return;
    // Runs before the texture units are set up below, because uploading binds textures itself and
    // would disturb them.
    UploadTextures();
    gl::BindBuffer(GL_ARRAY_BUFFER, instances_);
    const std::size_t bytes = batch.quads.size() * sizeof(UiQuad);
    if (bytes > capacity_) {
        // Doubling keeps a slowly growing batch from reallocating every frame: 100 quads need
        // 12800 bytes and reserve 25600, enough for 200. The buffer name stays the same, so the
        // vertex array remains valid.
        capacity_ = bytes * 2;
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.quads.data());
    gl::BindBuffer(GL_ARRAY_BUFFER, 0);

    gl::Viewport(0, 0, width, height);
    // Order alone decides what covers what: instances are drawn in batch order, so a depth test
    // could only reject later quads.
    gl::Disable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    // Mirrored or turned axes reverse the winding of a quad, and culling could drop it.
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // The source factor is ONE because the shader has already multiplied colour by alpha; using
    // source alpha here would darken soft edges.
    gl::BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::UseProgram(program_);
    gl::Uniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, spriteTexture_);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, fontTexture_[0]);
    gl::ActiveTexture(GL_TEXTURE2);
    gl::BindTexture(GL_TEXTURE_2D, fontTexture_[1]);
    gl::BindVertexArray(vao_);
    // Vertex ids 0 to 3 become the corners (0,0), (1,0), (0,1) and (1,1), which is the order a
    // triangle strip needs.
    gl::DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(batch.quads.size()));
    gl::BindVertexArray(0);
    ++drawCalls_;
    gl::ActiveTexture(GL_TEXTURE2);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    // Unit 0 is unbound last so that it is the active one on return.
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, 0);
    gl::UseProgram(0);
    gl::Disable(GL_BLEND);
    // Depth writes come back on because the mask also affects clearing: a later depth clear would
    // otherwise have no effect. The depth test and face culling remain off on return.
    gl::DepthMask(GL_TRUE);
}

}  // namespace engine
