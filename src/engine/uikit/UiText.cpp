/*
 * Lays text out as glyph boxes in the rectangle's units and turns them into batch quads. Layout
 * calls Build only when an input has changed; Build wraps, splits into runs and lines, measures,
 * then places. Emit applies the world matrix and colours and, for upright text, prefers glyphs
 * made for their exact pixel size, which SizeGlyphs looks up. The layout count ties that second
 * list to the layout it was made for.
 */
#include "engine/uikit/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/uikit/UiBatch.h"
#include "engine/uikit/UiFontMetrics.h"
#include "engine/uikit/UiRichText.h"

namespace engine {

// Compares the inputs Build works from; a new one must be added here and in Layout, or old glyphs
// would be kept. Colours are absent because Emit applies them.
bool UiText::Key::operator==(const Key& o) const {
    return text == o.text && fontSize == o.fontSize && bold == o.bold && h == o.h && v == o.v && shrink == o.shrink &&
           wrap == o.wrap && area.min == o.area.min && area.max == o.area.max;
}

void UiText::SetText(std::string text) { text_ = std::move(text); }

glm::vec2 UiText::preferredSize() {
    // Asks with the last area, so reading the size does not move the glyphs. The result is the
    // size before shrinking, and wrapped text is measured at that area's width.
    Layout(key_.area);
    return natural_;
}

const std::vector<UiText::Glyph>& UiText::Layout(const UiArea& area) {
    Key key{text_, fontSize, bold, hAlign, vAlign, shrinkToFit, wrap, area};
    // The flag forces the first build, even if the inputs happen to equal a fresh key.
    if (!laidOut_ || !(key == key_)) {
        key_ = std::move(key);
        Build(area);
        laidOut_ = true;
        ++layoutCount_;
    }
    return glyphs_;
}

// Width is in line heights. Build calls this after its own font check, so the font is used here
// without one.
std::string UiText::Wrapped(float width) const {
    Font* font = Font::Default(bold);
    const auto widthOf = [&](const std::string& line) {
        float w = 0.0f;
        // Measuring by runs leaves the tags out of the width and counts scaled text at its scale.
        for (const UiRichText::Run& run : UiRichText::Parse(line)) {
            glm::vec2 size(0.0f);
            font->Layout(run.text, &size);
            w += size.x * run.scale;
        }
        return w;
    };
    std::string out;
    std::size_t start = 0;
    while (start <= text_.size()) {
        const std::size_t nl = text_.find('\n', start);
        const std::size_t end = nl == std::string::npos ? text_.size() : nl;
        // Words are added to the line while it fits; a word wider than the line stands alone.
        std::string line;
        for (std::size_t at = start; at < end;) {
            // Without a further space, or with the next one past the newline, the word ends with
            // the line.
            const std::size_t space = std::min(text_.find(' ', at), end);
            const std::string word = text_.substr(at, space - at);
            const std::string longer = line.empty() ? word : line + ' ' + word;
            // The line is measured whole with the new word. The test for an empty line keeps a
            // word that is too wide from leaving a blank line before it.
            if (!line.empty() && widthOf(longer) > width) {
                out += line + '\n';
                line = word;
            } else {
                line = longer;
            }
            at = space + 1;
        }
        out += line;
        if (nl == std::string::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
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
    // Font widths are in line heights, so an area 200 wide at size 20 wraps at 10. The size test
    // also keeps the division away from zero.
    const std::string source = wrap && fontSize > 0.0f ? Wrapped(area.width() / fontSize) : text_;
    for (const UiRichText::Run& run : UiRichText::Parse(source)) {
        std::size_t start = 0;
        // The loop also runs at the very end of the text, so a line opened by a trailing newline
        // still takes its run's scale.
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
        // Empty text, or a line whose runs are all at 0 percent, still takes one full line height.
        if (l.scale <= 0.0f) l.scale = 1.0f;
        height += l.scale;
        width = std::max(width, l.width);
    }
    natural_ = glm::vec2(width, height) * fontSize;

    float size = fontSize;
    if (shrinkToFit && natural_.x > 0.0f && natural_.y > 0.0f) {
        // Text 200x50 in an area of 100x40 is scaled by the smaller of 0.5 and 0.8. Line breaks
        // were chosen at the full size and stay as they are.
        const float k = std::min(area.width() / natural_.x, area.height() / natural_.y);
        if (k < 1.0f) size *= std::max(k, 0.0f);
    }
    const float blockHeight = height * size;
    // Units run upward here, so lines are placed from the top edge down.
    float top = area.max.y;
    if (vAlign == VAlign::Middle) top = area.center().y + blockHeight * 0.5f;
    if (vAlign == VAlign::Bottom) top = area.min.y + blockHeight;

    for (const Line& l : lines) {
        const float lineWidth = l.width * size;
        float pen = area.min.x;
        if (hAlign == HAlign::Center) pen = area.center().x - lineWidth * 0.5f;
        if (hAlign == HAlign::Right) pen = area.max.x - lineWidth;
        // The largest scale on the line sets the baseline, and smaller runs share it.
        const float baseline = top - ascent * l.scale * size;
        for (const Piece& p : l.pieces) {
            const float k = p.scale * size;
            // Moves a piece from centred on 0 to starting at 0, with its baseline at 0, so that
            // scaling by k happens about the pen.
            const glm::vec2 shift(p.width * 0.5f, -layoutBaseline);
            for (const Font::Quad& q : p.quads) {
                Glyph g;
                g.min = glm::vec2(pen, baseline) + (q.min + shift) * k;
                g.max = glm::vec2(pen, baseline) + (q.max + shift) * k;
                g.uvMin = q.uvMin;
                g.uvMax = q.uvMax;
                g.bold = bold;
                g.pen = glm::vec2(pen, baseline) + (q.pen + shift) * k;
                g.lineHeight = k;
                g.codepoint = q.codepoint;
                glyphs_.push_back(g);
            }
            pen += p.width * k;
        }
        top -= l.scale * size;
    }
}

void UiText::SizeGlyphs(float pixelsPerUnit) {
    Font* font = Font::Default(bold);
    if (!font) return;
    // The list is reused while the scale, the layout and the font's generation are unchanged and
    // no glyph is still awaited.
    if (sizedValid_ && sizedPixelsPerUnit_ == pixelsPerUnit && sizedLayout_ == layoutCount_ &&
        sizedGeneration_ == font->SizedGeneration())
        return;
    // One entry per glyph, because Emit reads both lists by the same index.
    sized_.assign(glyphs_.size(), Sized{});
    bool complete = true;  // false: some glyph is to be asked for again next frame
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        const Glyph& g = glyphs_[i];
        // The line height in whole pixels picks the size: 12.4 units at 1.5 pixels each are 18.6,
        // so 19.
        const int pixels = static_cast<int>(std::lround(g.lineHeight * pixelsPerUnit));
        const Font::SizedGlyph* found = font->Sized(g.codepoint, pixels);
        if (!found) {
            // A missing glyph is worth another try only if the font can make sizes and this one is
            // in range; otherwise the ordinary glyph is final and the list still counts as
            // complete.
            complete &= !font->CanSize() || pixels < 1 || pixels >= Font::kSizedBelow;
            continue;
        }
        Sized& s = sized_[i];
        s.fromSized = true;
        s.drawn = found->drawn;
        s.offset = found->min;
        s.size = found->max - found->min;
        s.uvMin = found->uvMin;
        s.uvMax = found->uvMax;
        s.outlineScale = Font::kReach / Font::SizedReach(pixels);
    }
    // An incomplete list serves this frame and is looked up again on the next call.
    sizedValid_ = complete;
    sizedPixelsPerUnit_ = pixelsPerUnit;
    sizedLayout_ = layoutCount_;
    sizedGeneration_ = font->SizedGeneration();
}

void UiText::Emit(UiBatch& batch, const glm::mat4& world, const UiArea& area, glm::vec4 tint) {
    const auto& glyphs = Layout(area);
    if (glyphs.empty()) return;
    const glm::vec4 c = color_ * tint;
    const glm::vec4 outline = outlineColor * tint;
    const float kind = static_cast<float>(bold ? UiQuadKind::TextBold : UiQuadKind::Text);
    // Affine in the plane: one matrix product per glyph corner is avoided by reusing the axes.
    const glm::vec2 o = glm::vec2(world * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // A fourth component of 0 keeps the translation out of the axes.
    const glm::vec2 ax = glm::vec2(world * glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec2 ay = glm::vec2(world * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    // Sized glyphs stand on the pixel grid: only for upright text at one scale in x and y.
    const bool upright = ax.y == 0.0f && ay.x == 0.0f && ax.x > 0.0f && std::abs(ax.x - ay.y) <= 1e-4f * ax.x;
    if (upright) SizeGlyphs(ay.y);
    batch.quads.reserve(batch.quads.size() + glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        UiQuad q;
        if (upright && sized_[i].fromSized) {
            const Sized& s = sized_[i];
            // Nothing to draw, and skipping it shifts no neighbour, since pen positions were fixed
            // in Build.
            if (!s.drawn) continue;
            const glm::vec2 pen = o + ax * g.pen.x + ay * g.pen.y;
            // Only the pen is rounded, so 10.4 becomes 10. Offset and size are added unscaled, as
            // they already belong to this pixel size.
            q.origin = glm::round(pen) + s.offset;
            q.axisX = glm::vec2(s.size.x, 0.0f);
            q.axisY = glm::vec2(0.0f, s.size.y);
            q.uvMin = s.uvMin;
            q.uvMax = s.uvMax;
            q.outlineWidth = outlineWidth * s.outlineScale;
        } else {
            q.origin = o + ax * g.min.x + ay * g.min.y;
            // The axes carry the full width and height of the box, so rotated or stretched text
            // needs no further matrix work.
            q.axisX = ax * (g.max.x - g.min.x);
            q.axisY = ay * (g.max.y - g.min.y);
            q.uvMin = g.uvMin;
            q.uvMax = g.uvMax;
            q.outlineWidth = outlineWidth;
        }
        q.colorTop = c;
        q.colorBottom = c;
        q.borderColor = outline;
        q.kind = kind;
        batch.quads.push_back(q);
    }
}

}  // namespace engine
