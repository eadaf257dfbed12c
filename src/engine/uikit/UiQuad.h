#pragma once
#include <glm/glm.hpp>

namespace engine {

// What a quad of the UI pass draws.
enum class UiQuadKind : int {
    Shape = 0,      // a flat shape (rectangle, rounded rectangle, ellipse) drawn by distance field
    Sprite = 1,     // a picture of the sprite atlas
    Text = 2,       // a glyph of the regular font atlas
    TextBold = 3,   // a glyph of the bold font atlas
};

// One quad of the batched UI pass, in screen pixels (lower-left origin). The quad is the
// parallelogram origin + u * axisX + v * axisY for u, v in [0, 1]; colours are premultiplied at
// drawing. The layout is the GPU's instance layout (eight vec4), so the batch uploads as it is.
struct UiQuad {
    glm::vec2 origin{0.0f};
    glm::vec2 axisX{0.0f};
    glm::vec2 axisY{0.0f};
    float cornerRadius = 0.0f;  // pixels; Shape only
    float borderWidth = 0.0f;   // pixels; Shape only
    glm::vec2 uvMin{0.0f};      // atlas uv at u, v = 0, 1 (upper-left of the picture)
    glm::vec2 uvMax{0.0f};      // atlas uv at u, v = 1, 0
    glm::vec4 colorTop{1.0f};     // straight alpha, at v = 1
    glm::vec4 colorBottom{1.0f};  // at v = 0
    glm::vec4 borderColor{0.0f};  // Shape: the border; Text: the outline
    float kind = 0.0f;          // UiQuadKind
    float shape = 0.0f;         // UiShape (Shape only)
    float fillMethod = 0.0f;    // UiFillMethod
    float fillAmount = 1.0f;
    float fillOrigin = 0.0f;
    float fillClockwise = 1.0f;
    float outlineWidth = 0.0f;  // Text: share of the glyph field's reach, 0 none
    float softness = 0.0f;      // extra edge blur in pixels (shadows)
};
static_assert(sizeof(UiQuad) == 32 * sizeof(float));

}  // namespace engine
