#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/uikit/UiGraphic.h"

namespace engine {

// A text in its element's rectangle: the shared DejaVu fonts (bold by default) as distance-field
// glyphs, one or more lines split at '\n' (and at spaces, when asked to wrap), aligned in the
// rectangle, with "<size=N%>" rich text (UiRichText) and an optional outline that keeps it readable
// over the play field. Drawn upright at a line height below Font::kSizedBelow pixels, its glyphs come
// from those rasterised at that size, each on whole pixels. Texts catch no pointer unless asked.
class UiText : public UiGraphic {
public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };

    UiText() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string text);

    // Line height in local units.
    float fontSize = 48.0f;
    bool bold = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    // Shrinks the text (never grows it) to fit its rectangle.
    bool shrinkToFit = false;
    // Breaks lines at spaces to keep them inside the rectangle's width (before any shrinking).
    bool wrap = false;
    // Outline as a share of the glyph field's reach (0 none, about 0.5 at most) and its colour.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Size of the laid-out text in local units, before any shrinking.
    glm::vec2 preferredSize();

    void Emit(UiBatch& batch, const glm::mat4& world, const UiArea& area, glm::vec4 tint) override;

    // One laid-out glyph, in the element's local space: its scalable quad, and where its pen stands
    // on the baseline at what line height (to draw it from a glyph of its size on screen).
    struct Glyph {
        glm::vec2 min, max;
        glm::vec2 uvMin, uvMax;
        bool bold;
        glm::vec2 pen;
        float lineHeight;
        std::uint32_t codepoint;
    };
    // The glyphs for a rectangle (cached until the text, style or rectangle changes).
    const std::vector<Glyph>& Layout(const UiArea& area);

private:
    struct Key {
        std::string text;
        float fontSize;
        bool bold;
        HAlign h;
        VAlign v;
        bool shrink;
        bool wrap;
        UiArea area;
        bool operator==(const Key& o) const;
    };
    void Build(const UiArea& area);
    // The text with line breaks put in at spaces so that no line is wider than `width` line heights.
    std::string Wrapped(float width) const;
    // How a glyph is drawn at the current size on screen: from its sized glyph (offset from the pen,
    // which is snapped to the pixel grid so that each texel covers one pixel, and size in pixels, and
    // the factor that keeps the outline as wide as the scalable glyph's), or, when it has none, from
    // the scalable one.
    struct Sized {
        bool fromSized = false;
        bool drawn = true;
        glm::vec2 offset{0.0f}, size{0.0f};
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};
        float outlineScale = 1.0f;
    };
    // Looks the glyphs up for `pixelsPerUnit` screen pixels per local unit (cached until that, the
    // layout or the font's sized glyphs change).
    void SizeGlyphs(float pixelsPerUnit);

    std::string text_;
    Key key_{};
    bool laidOut_ = false;
    std::uint64_t layoutCount_ = 0;
    std::vector<Glyph> glyphs_;
    glm::vec2 natural_{0.0f};
    std::vector<Sized> sized_;
    bool sizedValid_ = false;
    float sizedPixelsPerUnit_ = 0.0f;
    std::uint64_t sizedLayout_ = 0, sizedGeneration_ = 0;
};

}  // namespace engine
