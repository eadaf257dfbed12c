#pragma once

namespace engine {

class Font;

// Vertical metrics of the shared fonts that the text layout needs beyond engine/render/Font:
// the ascent as a share of the line height (the baseline lies that far below a line's top).
class UiFontMetrics {
public:
    static float Ascent(bool bold);
};

}  // namespace engine
