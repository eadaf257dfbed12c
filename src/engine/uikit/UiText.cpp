#include "engine/uikit/UiText.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiFontMetrics.h"
#include "engine/uikit/UiRichText.h"

namespace engine {

bool UiText::Key::operator==(const Key& o) const {
    return text == o.text && fontSize == o.fontSize && bold == o.bold && h == o.h && v == o.v && shrink == o.shrink &&
           area.min == o.area.min && area.max == o.area.max;
}

void UiText::SetText(std::string text) { text_ = std::move(text); }

glm::vec2 UiText::preferredSize() {
    Layout(key_.area);
    return natural_;
}

const std::vector<UiText::Glyph>& UiText::Layout(const UiArea& area) {
    Key key{text_, fontSize, bold, hAlign, vAlign, shrinkToFit, area};
    if (!laidOut_ || !(key == key_)) {
        key_ = std::move(key);
        Build(area);
        laidOut_ = true;
    }
    return glyphs_;
}

void UiText::Build(const UiArea& area) {
    glyphs_.clear();
    natural_ = glm::vec2(0.0f);
    Font* font = Font::Default(bold);
    if (!font) return;
    const float ascent = UiFontMetrics::Ascent(bold);
    // Font::Layout centres a line on 0 with its baseline at 0.5 - ascent.
    const float layoutBaseline = 0.5f - ascent;

    struct Piece {
        std::vector<Font::Quad> quads;
        float width;  // line heights
        float scale;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.0f;  // line heights at scale 1
        float scale = 0.0f;  // the largest run scale on the line
    };
    std::vector<Line> lines(1);
    for (const UiRichText::Run& run : UiRichText::Parse(text_)) {
        std::size_t start = 0;
        while (start <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', start);
            const std::size_t end = nl == std::string::npos ? run.text.size() : nl;
            if (end > start) {
                Piece piece;
                glm::vec2 size(0.0f);
                piece.quads = font->Layout(std::string_view(run.text).substr(start, end - start), &size);
                piece.width = size.x;
                piece.scale = run.scale;
                lines.back().width += size.x * run.scale;
                lines.back().pieces.push_back(std::move(piece));
            }
            lines.back().scale = std::max(lines.back().scale, run.scale);
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }
    float height = 0.0f, width = 0.0f;
    for (Line& l : lines) {
        if (l.scale <= 0.0f) l.scale = 1.0f;
        height += l.scale;
        width = std::max(width, l.width);
    }
    natural_ = glm::vec2(width, height) * fontSize;

    float size = fontSize;
    if (shrinkToFit && natural_.x > 0.0f && natural_.y > 0.0f) {
        const float k = std::min(area.width() / natural_.x, area.height() / natural_.y);
        if (k < 1.0f) size *= std::max(k, 0.0f);
    }
    const float blockHeight = height * size;
    float top = area.max.y;
    if (vAlign == VAlign::Middle) top = area.center().y + blockHeight * 0.5f;
    if (vAlign == VAlign::Bottom) top = area.min.y + blockHeight;

    for (const Line& l : lines) {
        const float lineWidth = l.width * size;
        float pen = area.min.x;
        if (hAlign == HAlign::Center) pen = area.center().x - lineWidth * 0.5f;
        if (hAlign == HAlign::Right) pen = area.max.x - lineWidth;
        const float baseline = top - ascent * l.scale * size;
        for (const Piece& p : l.pieces) {
            const float k = p.scale * size;
            const glm::vec2 shift(p.width * 0.5f, -layoutBaseline);
            for (const Font::Quad& q : p.quads) {
                Glyph g;
                g.min = glm::vec2(pen, baseline) + (q.min + shift) * k;
                g.max = glm::vec2(pen, baseline) + (q.max + shift) * k;
                g.uvMin = q.uvMin;
                g.uvMax = q.uvMax;
                g.bold = bold;
                glyphs_.push_back(g);
            }
            pen += p.width * k;
        }
        top -= l.scale * size;
    }
}

void UiText::Emit(UiBatch& batch, const glm::mat4& world, const UiArea& area, glm::vec4 tint) {
    const auto& glyphs = Layout(area);
    if (glyphs.empty()) return;
    const glm::vec4 c = color_ * tint;
    const glm::vec4 outline = outlineColor * tint;
    const float kind = static_cast<float>(bold ? UiQuadKind::TextBold : UiQuadKind::Text);
    // Affine in the plane: one matrix product per glyph corner is avoided by reusing the axes.
    const glm::vec2 o = glm::vec2(world * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const glm::vec2 ax = glm::vec2(world * glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec2 ay = glm::vec2(world * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    batch.quads.reserve(batch.quads.size() + glyphs.size());
    for (const Glyph& g : glyphs) {
        UiQuad q;
        q.origin = o + ax * g.min.x + ay * g.min.y;
        q.axisX = ax * (g.max.x - g.min.x);
        q.axisY = ay * (g.max.y - g.min.y);
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.colorTop = c;
        q.colorBottom = c;
        q.borderColor = outline;
        q.outlineWidth = outlineWidth;
        q.kind = kind;
        batch.quads.push_back(q);
    }
}

}  // namespace engine
