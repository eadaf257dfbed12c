/*
 * Draws world-space texts as instanced glyph quads, with at most one draw call for the regular
 * font and one for the bold. Draw sorts the texts by view depth, lays out their glyphs, packs 32
 * floats per glyph and uploads them; the shaders place each quad and cut the letter shape and
 * outline from the font's atlas. Blending and depth state are not set here, so the caller must
 * have set them.
 */
#include "engine/render/TextDrawer.h"

#include "engine/render/Font.h"
#include "engine/render/Gl.h"
#include "engine/render/GlSetup.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// GLSL ES 3.00 subset; the version line is chosen at run time.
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

// The atlas value passes 0.5 at the letter's edge and grows inwards. The soft band w follows the
// value's change per pixel, with a small floor so that smoothstep gets two different limits. An
// outline width of 0.5 moves the outer edge from 0.5 to 0.25. Fill and outline are mixed weighted
// by alpha and then divided by the total, because the blend multiplies by source alpha again.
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

// Eight vec4 attributes, shader locations 1 to 8. This, the count given in Init and the values
// appended in Draw must change together.
constexpr int kTextStride = 32;  // floats per glyph

}  // namespace

TextDrawer::~TextDrawer() {
    if (!gl::Loaded()) return;
    for (auto& [font, t] : fontTextures_) gl::DeleteTextures(1, &t.texture);
    glsetup::DeleteInstancedQuad(quad_);
}

bool TextDrawer::Init(std::string* error) {
    if (!program_.Build(kTextVertex, kTextFragment, {"uViewProj", "uAtlas"}, error)) return false;
    // Two triangles that cover the unit square; the vertex shader stretches them over each glyph's
    // rectangle.
    const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    quad_ = glsetup::NewInstancedQuad(quad, 8, kTextStride * 4);
    return true;
}

// Keeps one texture per font, keyed by the font's address, and uploads the atlas again only when
// its version differs from the one last uploaded. Draw calls this after the layout, so whatever
// the layout changes in the atlas reaches the texture before drawing.
unsigned TextDrawer::FontTextureFor(Font& font) {
    FontTexture& t = fontTextures_[&font];
    if (!t.texture) t.texture = glsetup::NewTexture(GL_LINEAR);
    if (t.version != font.AtlasVersion()) {
        glsetup::UploadAtlas(t.texture, font.AtlasWidth(), font.AtlasHeight(), font.Atlas().data());
        t.version = font.AtlasVersion();
    }
    return t.texture;
}

void TextDrawer::Draw(const RenderFrame& frame, const glm::mat4& viewProj, RenderStats& stats) {
    if (frame.texts.empty()) return;
    const glm::mat4 view = frame.camera.View();
    // Far texts first; one draw per font.
    std::vector<std::uint32_t> byDepth(frame.texts.size());
    std::iota(byDepth.begin(), byDepth.end(), 0u);
    std::vector<float> depth(frame.texts.size());
    // View-space z grows away from the camera, so a value of 0 or less marks a text at or behind
    // it, which is skipped below.
    for (std::size_t i = 0; i < frame.texts.size(); ++i) depth[i] = (view * glm::vec4(frame.texts[i].position, 1.0f)).z;
    // Sorts indices rather than the texts, which the frame owns. Depths 5, 12 and 12 give the
    // order 1, 2, 0, with equal depths in frame order.
    std::stable_sort(byDepth.begin(), byDepth.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });

    program_.Use();
    program_.SetMat4("uViewProj", viewProj);
    gl::Uniform1i(program_["uAtlas"], 0);
    gl::ActiveTexture(GL_TEXTURE0);
    // Each font has its own atlas, so regular texts go first and bold ones second; the far-to-near
    // order holds within each pass.
    for (bool bold : {false, true}) {
        Font* font = Font::Default(bold);
        if (!font) continue;
        instanceData_.clear();
        for (std::uint32_t i : byDepth) {
            const RenderFrame::Text& t = frame.texts[i];
            if (t.bold != bold || t.text.empty() || depth[i] <= 0.0f || t.size <= 0.0f) continue;
            // A text facing the camera borrows the camera's axes and ignores its own rotation;
            // otherwise its own x and y axes are turned by the rotation.
            const glm::vec3 right = t.faceCamera ? frame.camera.Right() : t.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
            const glm::vec3 up = t.faceCamera ? frame.camera.Up() : t.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
            for (const Font::Quad& q : font->Layout(t.text)) {
                // Layout coordinates are relative to the text size: a quad from 0 to 0.6 at size 2
                // spans 1.2 world units.
                const glm::vec2 mn = q.min * t.size, mx = q.max * t.size;
                // Eight groups of four in the order of the shader's inputs: anchor, rectangle,
                // atlas coordinates, colour, outline colour, outline width, right, up. The zeros
                // pad each group to a vec4.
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
        gl::BindBuffer(GL_ARRAY_BUFFER, quad_.instances);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)),
                       instanceData_.data(), GL_STREAM_DRAW);
        gl::BindVertexArray(quad_.vao);
        // Six corners per glyph, with count as the number of glyphs.
        gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
        gl::BindVertexArray(0);
        ++stats.drawCalls;
        stats.glyphs += count;
    }
}

}  // namespace engine
