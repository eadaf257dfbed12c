#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiIcon.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiShape.h"
#include "engine/uikit/UiSprite.h"

#include "engine/uikit/UiText.h"

class HButton;

namespace engine {
class UiImage;
}

// Placement and small pieces the screen builders share (reference units, y up).
namespace uiplace {

// The bands the header and the footer keep along the top and the bottom of the game's canvas; the popups
// have the room between them.
inline constexpr float kHeaderBand = 320.0f;
inline constexpr float kFooterBand = 210.0f;
// The width of the canvas on a portrait screen; the canvas is never narrower.
inline constexpr float kPortraitWidth = 1080.0f;

// Places a child by one of its corners at the same corner of its parent, `at` measured inwards from it;
// `corner` is (0 or 1, 0 or 1): (0, 1) top-left, (1, 0) bottom-right.
engine::UiRect& FromCorner(engine::UiRect& r, glm::vec2 corner, glm::vec2 at, glm::vec2 size);
inline engine::UiRect& TopLeft(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {0, 1}, at, size); }
inline engine::UiRect& TopRight(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {1, 1}, at, size); }
inline engine::UiRect& BottomLeft(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {0, 0}, at, size); }
inline engine::UiRect& BottomRight(engine::UiRect& r, glm::vec2 at, glm::vec2 size) { return FromCorner(r, {1, 0}, at, size); }
// Places a child by its top-left corner as TopLeft does, with its pivot at its centre, so it scales about
// its centre (a pressed button shrinks in place).
engine::UiRect& TopLeftCentred(engine::UiRect& r, glm::vec2 at, glm::vec2 size);

// A node of `size` in the room between `bottom` and `top` (units in from its parent's lower and upper edges,
// less `margin` on every side), placed at the room's point `anchor` (its pivot there too) and scaled down
// to fit the room when it is larger (engine::UiScaleToFit). Its children are laid out in its own units.
engine::SceneObject& FitRoom(engine::SceneObject& parent, const std::string& name, float bottom, float top,
                             glm::vec2 anchor, glm::vec2 size, float margin);

// A white icon sprite of `size` at its parent's centre that catches no pointer.
engine::UiImage& Icon(engine::SceneObject& parent, const std::string& name, float size, engine::UiIcon icon);
// A soft shadow for a shape of `size` (placed by the caller a little below the shape).
engine::UiImage& Shadow(engine::SceneObject& parent, const std::string& name, glm::vec2 size, engine::UiShape shape,
                        float radius);

// The sheets of the menus (enhancement menu, base-upgrade screen, shop): light rounded panels, white cards,
// dark ink and cream-yellow buttons, placed from their parent's top-left corner.
namespace sheet {

inline constexpr glm::vec4 kSheet{0.95f, 0.96f, 0.99f, 1.0f};
inline constexpr glm::vec4 kCard{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kCardBorder{0.80f, 0.84f, 0.92f, 1.0f};
inline constexpr glm::vec4 kInk{0.16f, 0.19f, 0.28f, 1.0f};
inline constexpr glm::vec4 kSoftInk{0.42f, 0.46f, 0.56f, 1.0f};
inline constexpr glm::vec4 kNext{0.10f, 0.58f, 0.28f, 1.0f};
inline constexpr glm::vec4 kButton{1.0f, 0.86f, 0.36f, 1.0f};
inline constexpr glm::vec4 kButtonShade{0.93f, 0.66f, 0.16f, 1.0f};
inline constexpr glm::vec4 kTab{0.84f, 0.89f, 0.97f, 1.0f};
inline constexpr glm::vec4 kTabOn{1.0f, 0.72f, 0.18f, 1.0f};
inline constexpr glm::vec4 kPaleButton{0.93f, 0.95f, 1.0f, 1.0f};
inline constexpr glm::vec4 kLightPlate{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kDarkPlate{0.10f, 0.11f, 0.18f, 1.0f};

// A rounded panel.
engine::UiImage& Panel(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color,
                       float radius);
// A picture that catches no pointer.
engine::UiImage& Picture(engine::SceneObject& parent, const std::string& name, glm::vec2 at, float size,
                         const engine::UiSprite* sprite);
// A text that shrinks to fit its box.
engine::UiText& Label(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 color,
                      engine::UiText::HAlign align = engine::UiText::HAlign::Left);
// A rounded button with a soft shadow; it shrinks about its centre while pressed.
HButton& Button(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color);
// The same button with its shadow in one node that takes the taps, so hiding the node hides both. The face
// is the node's child "Face".
HButton& ButtonBlock(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color);
// A sheet's close button (100 units square) with its cross.
HButton& CloseButton(engine::SceneObject& sheet, glm::vec2 at);
// The plate a price sits on over a buy button's face: a pill that catches no pointer, light or dark as the
// price's colours need.
engine::UiImage& PricePlate(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size, bool dark);
// The sheet itself: a soft shadow under a light panel with a faint gradient.
void Back(engine::SceneObject& sheet, glm::vec2 size);
// A screen-filling dim layer under a popup: it keeps taps off the play field.
void Dim(engine::SceneObject& popup);
// The node a popup's sheet of `size` is centred in: the room between the header and the footer, which
// the sheet is scaled down to when it is taller or wider.
engine::SceneObject& BetweenBands(engine::SceneObject& popup, glm::vec2 size);

}  // namespace sheet

}  // namespace uiplace
