/*
 * Builds the parts a popup is made of: rounded panels, pictures, labels, buttons and a complete
 * titled card with a dimmed backdrop. The small builders create a piece through UiFactory, place
 * it from its parent's top-left corner and return it for further styling; Button and BuildFrame
 * are put together from them. Within one parent, pieces are created back to front, shadow before
 * face and backdrop before card, because later siblings draw over earlier ones.
 */
#include "ui/PopupSheet.h"

#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiRect.h"
#include "ui/HButton.h"
#include "ui/UiPlacement.h"

namespace popupsheet {

using glm::vec2;
using glm::vec4;

// `at` runs right and down from the parent's top-left corner, so a larger y lies lower.
engine::UiImage& Panel(engine::SceneObject& parent, const std::string& name, vec2 at, vec2 size, vec4 color, float radius) {
    engine::UiImage& image = engine::UiFactory::Image(parent, name, size, color);
    uiplace::TopLeft(*image.rectTransform(), at, size);
    image.shape = engine::UiShape::RoundedRect;
    image.cornerRadius = radius;
    return image;
}

engine::UiImage& Picture(engine::SceneObject& parent, const std::string& name, vec2 at, float size,
                         const engine::UiSprite* sprite) {
    engine::UiImage& image = engine::UiFactory::Image(parent, name, vec2(size), vec4(1.0f));
    uiplace::TopLeft(*image.rectTransform(), at, vec2(size));
    image.sprite = sprite;
    // Lets a press on the picture reach the button it decorates.
    image.raycastTarget = false;
    return image;
}

engine::UiText& Label(engine::SceneObject& parent, const std::string& name, vec2 at, vec2 size, const std::string& text,
                      float fontSize, vec4 color, engine::UiText::HAlign align) {
    engine::UiText& t = engine::UiFactory::Text(parent, name, size, text, fontSize);
    uiplace::TopLeft(*t.rectTransform(), at, size);
    t.SetColor(color);
    t.hAlign = align;
    // A text too long for its box gets smaller, so `fontSize` is the upper limit.
    t.shrinkToFit = true;
    return t;
}

HButton& Button(engine::SceneObject& parent, const std::string& name, vec2 at, vec2 size, vec4 color,
                const std::string& caption, const engine::UiSprite* icon) {
    // The shadow is a sibling of the face, 8 units lower, not its child: hiding or moving only the
    // returned button leaves the shadow where it was.
    engine::UiImage& shadow = Panel(parent, name + "Shadow", at + vec2(0.0f, 8.0f), size, vec4(0.0f, 0.0f, 0.0f, 0.2f), 30.0f);
    shadow.softness = 7.0f;
    shadow.raycastTarget = false;
    engine::UiImage& face = Panel(parent, name, at, size, color, 30.0f);
    face.gradientBottom = vec4(0.9f, 0.88f, 0.85f, 1.0f);
    face.borderWidth = 4.0f;
    face.borderColor = color * vec4(0.8f, 0.75f, 0.6f, 1.0f);
    engine::SceneObject& o = face.object();
    // For a 200 x 100 button with an icon, the icon is 62 wide and starts at x 24; the caption
    // starts at 62 + 14 + 20 = 96 and is 84 wide, ending 20 short of the right edge. Without an
    // icon it runs from 20 to 180.
    const float iconSize = icon ? size.y * 0.62f : 0.0f;
    const float gap = icon ? 14.0f : 0.0f;
    engine::UiText& text = Label(o, "Caption", vec2(iconSize + gap + 20.0f, 10.0f),
                                 vec2(size.x - iconSize - gap - 40.0f, size.y - 20.0f), caption, size.y * 0.42f,
                                 vec4(1.0f), engine::UiText::HAlign::Center);
    text.outlineWidth = 0.3f;
    text.outlineColor = kInk;
    if (icon) Picture(o, "Icon", vec2(24.0f, (size.y - iconSize) * 0.5f), iconSize, icon);
    return o.AddComponent<HButton>();
}

Frame BuildFrame(engine::SceneObject& canvasRoot, const std::string& name, vec2 size, const std::string& title) {
    Frame f;
    engine::UiRect& root = engine::UiFactory::Node(canvasRoot, name);
    root.Stretch();
    f.root = &root.object();
    // A child of the root and not of the card, so the card's group alpha does not affect it.
    engine::UiImage& dim = engine::UiFactory::Image(*f.root, "Dim", vec2(0.0f), vec4(0.05f, 0.06f, 0.16f, 0.5f));
    dim.rectTransform()->Stretch();

    engine::UiRect& cardRect = engine::UiFactory::Node(*f.root, "Card", size);
    f.card = &cardRect.object();
    f.cardAlpha = &f.card->AddComponent<engine::UiGroupAlpha>();
    engine::UiImage& shadow = Panel(*f.card, "Shadow", vec2(0.0f, 16.0f), size, vec4(0.0f, 0.0f, 0.0f, 0.3f), 56.0f);
    shadow.softness = 16.0f;
    shadow.raycastTarget = false;
    engine::UiImage& back = Panel(*f.card, "Back", vec2(0.0f), size, kSheet, 56.0f);
    back.gradientBottom = vec4(0.93f, 0.94f, 0.98f, 1.0f);
    back.borderWidth = 5.0f;
    back.borderColor = kCardBorder;

    engine::UiImage& band = Panel(*f.card, "TitleBand", vec2(0.0f), vec2(size.x, 150.0f), kButton, 56.0f);
    band.gradientBottom = vec4(0.96f, 0.82f, 0.62f, 1.0f);
    band.raycastTarget = false;
    // Inset by 110 on both sides, which keeps the title centred although only the right side holds
    // a button.
    engine::UiText& heading = Label(*f.card, "Title", vec2(110.0f, 26.0f), vec2(size.x - 220.0f, 100.0f), title, 74.0f,
                                    vec4(1.0f), engine::UiText::HAlign::Center);
    heading.outlineWidth = 0.35f;
    heading.outlineColor = kInk;

    // A radius of half the 100-unit side makes the face a circle; the 72-unit icon sits 14 in from
    // each edge.
    engine::UiImage& closeFace = Panel(*f.card, "Close", vec2(size.x - 122.0f, 24.0f), vec2(100.0f), vec4(0.96f, 0.97f, 1.0f, 1.0f), 50.0f);
    closeFace.borderWidth = 4.0f;
    closeFace.borderColor = kCardBorder;
    Picture(closeFace.object(), "Icon", vec2(14.0f), 72.0f, engine::UiIcons::Get(engine::UiIcon::Close));
    // No click action is attached here; the button is handed out in the frame for that.
    f.close = &closeFace.object().AddComponent<HButton>();
    return f;
}

}  // namespace popupsheet
