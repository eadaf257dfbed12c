/*
 * Turns design coordinates into anchors, pivots and offsets, and assembles the shared pieces of
 * the menus from them. The corner helpers take offsets that grow inwards from a corner and flip
 * their signs for the y-up rect. The sheet pieces build on one another: Panel gives the rounded
 * image, ButtonFace stacks two of them, and the button builders add an HButton. Builders return
 * the piece they made, so callers can restyle it afterwards.
 */
#include "ui/kit/UiPlacement.h"

#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiScaleToFit.h"
#include "ui/kit/HButton.h"

namespace uiplace {

engine::UiRect& FromCorner(engine::UiRect& r, glm::vec2 corner, glm::vec2 at, glm::vec2 size) {
    r.SetAnchors(corner, corner);
    r.SetPivot(corner);
    r.SetSizeDelta(size);
    // Inwards: right of a left corner, left of a right one; up from a bottom corner, down from a top one.
    const glm::vec2 inward(corner.x > 0.5f ? -1.0f : 1.0f, corner.y > 0.5f ? -1.0f : 1.0f);
    // For the bottom-right corner (1, 0), an `at` of (20, 30) becomes (-20, 30): 20 units left of
    // the right edge and 30 up from the bottom.
    r.SetAnchoredPosition(at * inward);
    return r;
}

engine::UiRect& TopLeftCentred(engine::UiRect& r, glm::vec2 at, glm::vec2 size) {
    r.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    r.SetPivot(glm::vec2(0.5f));
    r.SetSizeDelta(size);
    // The pivot is the centre, so half the size is added to reach it, and y is negated because it
    // runs up. With `at` (10, 20) and size (100, 40) the centre lands at (60, -40).
    r.SetAnchoredPosition(glm::vec2(at.x + size.x * 0.5f, -(at.y + size.y * 0.5f)));
    return r;
}

engine::SceneObject& FitRoom(engine::SceneObject& parent, const std::string& name, float bottom, float top,
                             glm::vec2 anchor, glm::vec2 size, float margin) {
    // Two nodes are needed: the outer one stretches with the parent and only measures the free
    // room, while the inner one keeps its design size and is scaled to fit.
    engine::UiRect& room = engine::UiFactory::Node(parent, name + "Room");
    room.Stretch(glm::vec2(margin, bottom + margin), glm::vec2(margin, top + margin));
    engine::UiScaleToFit& fit = engine::UiFactory::FitNode(room.object(), name, size);
    fit.Place(anchor, size);
    return fit.object();
}

engine::UiImage& Icon(engine::SceneObject& parent, const std::string& name, float size, engine::UiIcon icon) {
    engine::UiImage& image = engine::UiFactory::Image(parent, name, glm::vec2(size), glm::vec4(1.0f));
    image.sprite = engine::UiIcons::Get(icon);
    // An icon usually lies on top of a button, and would otherwise take the pointer in its place.
    image.raycastTarget = false;
    return image;
}

engine::UiImage& Shadow(engine::SceneObject& parent, const std::string& name, glm::vec2 size, engine::UiShape shape,
                        float radius) {
    engine::UiImage& shadow = engine::UiFactory::Image(parent, name, size, glm::vec4(0.0f, 0.0f, 0.0f, 0.22f));
    shadow.shape = shape;
    shadow.cornerRadius = radius;
    shadow.softness = 7.0f;
    shadow.raycastTarget = false;
    return shadow;
}

namespace sheet {

// Leaves raycastTarget as the factory set it, so callers clear it on panels that must not catch
// taps.
engine::UiImage& Panel(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color,
                       float radius) {
    engine::UiImage& image = engine::UiFactory::Image(parent, name, size, color);
    TopLeft(*image.rectTransform(), at, size);
    image.shape = engine::UiShape::RoundedRect;
    image.cornerRadius = radius;
    return image;
}

engine::UiImage& Picture(engine::SceneObject& parent, const std::string& name, glm::vec2 at, float size,
                         const engine::UiSprite* sprite) {
    engine::UiImage& image = engine::UiFactory::Image(parent, name, glm::vec2(size), glm::vec4(1.0f));
    TopLeft(*image.rectTransform(), at, glm::vec2(size));
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

engine::UiText& Label(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 color, engine::UiText::HAlign align) {
    engine::UiText& t = engine::UiFactory::Text(parent, name, size, text, fontSize);
    TopLeft(*t.rectTransform(), at, size);
    t.SetColor(color);
    t.hAlign = align;
    t.shrinkToFit = true;
    return t;
}

namespace {

engine::UiImage& ButtonFace(engine::SceneObject& parent, const std::string& name, const std::string& faceName, glm::vec2 at,
                            glm::vec2 size, glm::vec4 color) {
    // `at` grows downwards from the top, so adding 6 to y drops the shadow below the face. It is
    // made before the face, which is to cover it.
    engine::UiImage& shadow = Panel(parent, name + "Shadow", at + glm::vec2(0.0f, 6.0f), size, glm::vec4(0.0f, 0.0f, 0.0f, 0.18f), 26.0f);
    shadow.softness = 6.0f;
    shadow.raycastTarget = false;
    engine::UiImage& face = Panel(parent, faceName, at, size, color, 26.0f);
    // Panel put the pivot in the top-left corner. This keeps the same rectangle but moves the
    // pivot to the centre, which the pressed button scales about.
    TopLeftCentred(*face.rectTransform(), at, size);
    face.gradientBottom = glm::vec4(0.9f, 0.88f, 0.85f, 1.0f);
    face.borderWidth = 3.0f;
    face.borderColor = kButtonShade;
    return face;
}

}  // namespace

HButton& Button(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    return ButtonFace(parent, name, name, at, size, color).object().AddComponent<HButton>();
}

HButton& ButtonBlock(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
    engine::UiRect& block = engine::UiFactory::Node(parent, name, size);
    TopLeftCentred(block, at, size);
    // The empty name leaves the shadow called plain "Shadow". The face is placed at zero because
    // the block already carries the offset.
    ButtonFace(block.object(), "", "Face", glm::vec2(0.0f), size, color);
    return block.object().AddComponent<HButton>();
}

HButton& CloseButton(engine::SceneObject& sheet, glm::vec2 at) {
    HButton& close = Button(sheet, "Close", at, glm::vec2(100.0f), kPaleButton);
    // A margin of 14 on both sides of the 72-unit cross fills the 100-unit button exactly, which
    // centres it.
    Picture(close.object(), "Icon", glm::vec2(14.0f), 72.0f, engine::UiIcons::Get(engine::UiIcon::Close));
    return close;
}

engine::UiImage& PricePlate(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size, bool dark) {
    // A radius of half the height rounds the ends fully: a plate 60 high gets a radius of 30.
    engine::UiImage& plate = Panel(parent, "PricePlate", at, size, dark ? kDarkPlate : kLightPlate, size.y * 0.5f);
    plate.borderWidth = 3.0f;
    plate.borderColor = dark ? glm::vec4(0.0f, 0.0f, 0.0f, 0.35f) : kCardBorder;
    plate.raycastTarget = false;
    return plate;
}

void Back(engine::SceneObject& sheet, glm::vec2 size) {
    // The negative y lifts the shadow 14 units above the panel's top edge.
    engine::UiImage& shadow = Panel(sheet, "Shadow", glm::vec2(0.0f, -14.0f), size + glm::vec2(0.0f, 40.0f),
                                    glm::vec4(0.0f, 0.0f, 0.0f, 0.25f), 48.0f);
    shadow.softness = 14.0f;
    shadow.raycastTarget = false;
    // The panel is 40 units taller than the sheet, so a sheet 900 high gets a back that reaches
    // 940 down from its top.
    engine::UiImage& back = Panel(sheet, "Back", glm::vec2(0.0f), size + glm::vec2(0.0f, 40.0f), kSheet, 48.0f);
    back.gradientBottom = glm::vec4(0.94f, 0.95f, 0.98f, 1.0f);
}

void Dim(engine::SceneObject& popup) {
    engine::UiImage& dim = engine::UiFactory::Image(popup, "Dim", glm::vec2(0.0f), glm::vec4(0.05f, 0.06f, 0.16f, 0.45f));
    // The image is created with no size of its own; stretching makes it follow the popup's size.
    dim.rectTransform()->Stretch();
}

engine::SceneObject& BetweenBands(engine::SceneObject& popup, glm::vec2 size) {
    constexpr float kMargin = 16.0f;
    // With the margin, the room starts 226 units above the popup's lower edge and ends 336 below
    // its upper one. A popup 1920 high therefore leaves 1358 for the sheet before it is scaled
    // down.
    return FitRoom(popup, "Fit", kFooterBand, kHeaderBand, glm::vec2(0.5f), size, kMargin);
}

}  // namespace sheet

}  // namespace uiplace
