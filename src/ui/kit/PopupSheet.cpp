/*
 * Assembles popup frames and captioned buttons from the shared sheet pieces. BuildFrame stacks a
 * dim layer and a card under one stretched root, fills the card from back to front and returns
 * pointers to the parts, which BuildPopup uses to attach a popup component. Creation order
 * matters, since later siblings draw over earlier ones.
 */
#include "ui/kit/PopupSheet.h"

#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/UiPlacement.h"

namespace popupsheet {

using glm::vec2;
using glm::vec4;
using namespace uiplace::sheet;

HButton& CaptionButton(engine::SceneObject& parent, const std::string& name, vec2 at, vec2 size, vec4 color,
                       const std::string& caption, const engine::UiSprite* icon) {
    HButton& button = Button(parent, name, at, size, color);
    engine::SceneObject& o = button.object();
    // The border is a darker, warmer shade derived from the face colour, so a caller picks just
    // one colour.
    if (engine::UiImage* face = o.GetComponent<engine::UiImage>()) face->borderColor = color * vec4(0.8f, 0.75f, 0.6f, 1.0f);
    const float iconSize = icon ? size.y * 0.62f : 0.0f;
    const float gap = icon ? 14.0f : 0.0f;
    // For a 400 x 100 button with an icon, the icon is 62 wide and the caption starts at 62 + 14 +
    // 20 = 96 with a width of 284, ending 20 short of the right edge. Without an icon it starts at
    // 20 and is 360 wide.
    engine::UiText& text = Label(o, "Caption", vec2(iconSize + gap + 20.0f, 10.0f),
                                 vec2(size.x - iconSize - gap - 40.0f, size.y - 20.0f), caption, size.y * 0.42f,
                                 vec4(1.0f), engine::UiText::HAlign::Center);
    text.outlineWidth = 0.3f;
    text.outlineColor = kInk;
    if (icon) Picture(o, "Icon", vec2(24.0f, (size.y - iconSize) * 0.5f), iconSize, icon);
    return button;
}

Frame BuildFrame(engine::SceneObject& canvasRoot, const std::string& name, vec2 size, const std::string& title) {
    Frame f;
    engine::UiRect& root = engine::UiFactory::Node(canvasRoot, name);
    root.Stretch();
    f.root = &root.object();
    // Added before the card, so that the card draws over it.
    Dim(*f.root);

    engine::UiRect& cardRect = engine::UiFactory::Node(BetweenBands(*f.root, size), "Card", size);
    f.card = &cardRect.object();
    // Sits on the card and not on the root; BuildPopup hands it to the popup as CG_target.
    f.cardAlpha = &f.card->AddComponent<engine::UiGroupAlpha>();
    engine::UiImage& shadow = Panel(*f.card, "Shadow", vec2(0.0f, 16.0f), size, vec4(0.0f, 0.0f, 0.0f, 0.3f), 56.0f);
    shadow.softness = 16.0f;
    // The shadow sticks out 16 units below the card, and it should not catch taps there.
    shadow.raycastTarget = false;
    engine::UiImage& back = Panel(*f.card, "Back", vec2(0.0f), size, kSheet, 56.0f);
    back.gradientBottom = vec4(0.93f, 0.94f, 0.98f, 1.0f);
    back.borderWidth = 5.0f;
    back.borderColor = kCardBorder;

    engine::UiImage& band = Panel(*f.card, "TitleBand", vec2(0.0f), vec2(size.x, 150.0f), kButton, 56.0f);
    band.gradientBottom = vec4(0.96f, 0.82f, 0.62f, 1.0f);
    band.raycastTarget = false;
    // Equal margins of 110 on both sides keep the title centred on the card.
    engine::UiText& heading = Label(*f.card, "Title", vec2(110.0f, 26.0f), vec2(size.x - 220.0f, 100.0f), title, 74.0f,
                                    vec4(1.0f), engine::UiText::HAlign::Center);
    heading.outlineWidth = 0.35f;
    heading.outlineColor = kInk;

    // The face is 100 wide and starts 122 from the right edge, which leaves a margin of 22.
    engine::UiImage& closeFace = Panel(*f.card, "Close", vec2(size.x - 122.0f, 24.0f), vec2(100.0f), vec4(0.96f, 0.97f, 1.0f, 1.0f), 50.0f);
    closeFace.borderWidth = 4.0f;
    closeFace.borderColor = kCardBorder;
    // 14 + 72 + 14 fills the face's 100 units, so the icon is centred.
    Picture(closeFace.object(), "Icon", vec2(14.0f), 72.0f, engine::UiIcons::Get(engine::UiIcon::Close));
    f.close = &closeFace.object().AddComponent<HButton>();
    return f;
}

}  // namespace popupsheet
