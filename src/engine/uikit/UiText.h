#pragma once
#include <string>
#include <vector>

#include "engine/uikit/UiGraphic.h"

namespace engine {

// A text in its element's rectangle: the shared DejaVu fonts (bold by default) as distance-field
// glyphs, one or more lines split at '\n', aligned in the rectangle, with "<size=N%>" rich text
// (UiRichText) and an optional outline that keeps it readable over the play field. Texts catch
// no pointer unless asked.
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
    // Outline as a share of the glyph field's reach (0 none, about 0.5 at most) and its colour.
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Size of the laid-out text in local units, before any shrinking.
    glm::vec2 preferredSize();

    void Emit(UiBatch& batch, const glm::mat4& world, const UiArea& area, glm::vec4 tint) override;

    // One laid-out glyph, in the element's local space.
    struct Glyph {
        glm::vec2 min, max;
        glm::vec2 uvMin, uvMax;
        bool bold;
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
        UiArea area;
        bool operator==(const Key& o) const;
    };
    void Build(const UiArea& area);

    std::string text_;
    Key key_{};
    bool laidOut_ = false;
    std::vector<Glyph> glyphs_;
    glm::vec2 natural_{0.0f};
};

}  // namespace engine
