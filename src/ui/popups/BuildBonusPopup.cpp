/*
 * Builds the bonus popup's node tree in code and hands its parts to a UI_PopUp_Bonus component.
 * The backdrop and the fitted card hang under one stretched root, and the card holds the picture,
 * three overlapping amount panels and two buttons. Texts and images are stored in the component's
 * fields, while the button clicks are routed to its callbacks. The finished popup is switched off
 * and then entered in the registry, if there is one.
 */
#include "ui/popups/BuildBonusPopup.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"
#include "ui/popups/UI_PopUp_Bonus.h"

namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiIcon;
using engine::UiImage;
using engine::UiRect;
using engine::UiShape;
using engine::UiText;
using glm::vec2;
using glm::vec4;

// Layout in reference units (1080 x 1920, y up), from the card's centre.
constexpr vec2 kCard{860.0f, 1080.0f};
// The card's edges lie at y 540 and -540, so the ribbon, 130 high and centred here, spans 365 to
// 495.
constexpr float kTitleY = 430.0f;
constexpr float kPictureY = 170.0f;
constexpr float kPicture = 300.0f;
constexpr float kPanelY = -110.0f;
constexpr vec2 kPanel{740.0f, 220.0f};
constexpr float kButtonY = -390.0f;
constexpr vec2 kButton{340.0f, 150.0f};
// Used with both signs: each 340-wide button covers 20 to 360 on its side, which leaves a 40-unit
// gap between them and 70 units to the card's edge.
constexpr float kButtonX = 190.0f;

const vec4 kInk{0.16f, 0.14f, 0.26f, 1.0f};
const vec4 kWhite{1.0f};
const vec4 kDim{0.04f, 0.05f, 0.12f, 0.55f};
const vec4 kCardFace{1.0f, 0.98f, 0.93f, 1.0f};
const vec4 kCardRim{0.98f, 0.74f, 0.22f, 1.0f};
const vec4 kRibbon{1.0f, 0.55f, 0.30f, 1.0f};
const vec4 kPanelFace{0.99f, 0.93f, 0.78f, 1.0f};
const vec4 kNormal{0.36f, 0.78f, 0.40f, 1.0f};
const vec4 kNormalRim{0.18f, 0.55f, 0.24f, 1.0f};
const vec4 kBonus{1.0f, 0.60f, 0.20f, 1.0f};
const vec4 kBonusRim{0.82f, 0.36f, 0.10f, 1.0f};
const vec4 kCoinText{0.96f, 0.66f, 0.10f, 1.0f};
const vec4 kGemText{0.20f, 0.56f, 0.92f, 1.0f};
const vec4 kBuffText{0.86f, 0.20f, 0.20f, 1.0f};

// Measures `at` from the parent's centre with y up, unlike the sheet helpers in uiplace, which
// measure down from the top-left corner.
UiImage& Rounded(SceneObject& parent, const std::string& name, vec2 at, vec2 size, vec4 color, float radius) {
    UiImage& image = UiFactory::Image(parent, name, size, color);
    image.rectTransform()->Place(vec2(0.5f), size, at);
    image.shape = UiShape::RoundedRect;
    image.cornerRadius = radius;
    return image;
}

UiText& Text(SceneObject& parent, const std::string& name, vec2 at, vec2 size, const std::string& text, float font,
             vec4 color, float outline = 0.0f) {
    UiText& t = UiFactory::Text(parent, name, size, text, font);
    t.rectTransform()->Place(vec2(0.5f), size, at);
    t.SetColor(color);
    t.shrinkToFit = true;
    // The default width of 0 leaves the text without an outline; the ink colour set next matters
    // only for callers that pass a width.
    t.outlineWidth = outline;
    t.outlineColor = kInk;
    return t;
}

// A hidden picture the large one takes its sprite from.
UiImage& Picture(SceneObject& parent, const std::string& name, UiIcon icon) {
    // The size of 10 does not matter while the object stays switched off; only the sprite is
    // wanted.
    UiImage& image = uiplace::Icon(parent, name, 10.0f, icon);
    image.object().SetActive(false);
    return image;
}

// One panel: its amount text (the panel is the text's parent) and an optional hint under it.
UiText& AmountPanel(SceneObject& card, const std::string& name, vec4 color, const std::string& hint) {
    // Every panel goes to the same spot on the card, so panels that are active together cover one
    // another.
    UiImage& panel = Rounded(card, name, vec2(0.0f, kPanelY), kPanel, kPanelFace, 36.0f);
    panel.raycastTarget = false;
    // With a hint, the amount moves up 30 and its box spans -35 to 95, clear of the hint's -100 to
    // -44. Without one it sits in the middle.
    UiText& amount = Text(panel.object(), "Amount", vec2(0.0f, hint.empty() ? 0.0f : 30.0f), vec2(680.0f, 130.0f), "",
                          110.0f, color, 0.18f);
    if (!hint.empty()) Text(panel.object(), "Hint", vec2(0.0f, -72.0f), vec2(680.0f, 56.0f), hint, 40.0f, kInk);
    return amount;
}

// Builds the shadow, the face and the label, then puts the HButton on the face. The shadow is a
// sibling of the face, so hiding the button's object does not hide it.
HButton& CardButton(SceneObject& card, const std::string& name, float x, vec4 face, vec4 rim, const std::string& label,
                    bool video) {
    UiImage& shadow = Rounded(card, name + "Shadow", vec2(x, kButtonY - 8.0f), kButton, vec4(0.0f, 0.0f, 0.0f, 0.2f), 40.0f);
    shadow.softness = 8.0f;
    shadow.raycastTarget = false;
    UiImage& image = Rounded(card, name, vec2(x, kButtonY), kButton, face, 40.0f);
    image.borderWidth = 6.0f;
    image.borderColor = rim;
    image.gradientBottom = vec4(0.86f, 0.84f, 0.82f, 1.0f);
    SceneObject& o = image.object();
    if (video) {
        UiImage& icon = uiplace::Icon(o, "Video", 84.0f, UiIcon::Video);
        icon.rectTransform()->SetAnchoredPosition(vec2(-104.0f, 0.0f));
    }
    // Beside the video icon, which ends at x -62, the label narrows from 300 to 220 and shifts
    // right, covering -64 to 156 of a button that ends at 170.
    Text(o, "Label", vec2(video ? 46.0f : 0.0f, 0.0f), vec2(video ? 220.0f : 300.0f, 110.0f), label, 64.0f, kWhite, 0.24f);
    return o.AddComponent<HButton>();
}

}  // namespace

UI_PopUp_Bonus& BuildBonusPopup(SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene::BuildScope build(canvasRoot.scene());

    UiRect& root = UiFactory::Node(canvasRoot, "BonusPopup");
    root.Stretch();
    SceneObject& popupObject = root.object();
    auto& popup = popupObject.AddComponent<UI_PopUp_Bonus>();
    // Has to be set before the first Open, which builds the animation from it.
    popup.type = UI_PopUpBase::animType::scaleIn;

    // The backdrop takes every tap outside the card: the popup closes only by its buttons.
    UiImage& dim = UiFactory::Image(popupObject, "Backdrop", vec2(0.0f), kDim);
    dim.rectTransform()->Stretch();

    // The card is a child of the fitted node, so the opening animation scales the card's own
    // transform and not the one that fits it to the room. In a popup 1500 high the room is 938
    // units, which scales the 1080-high card to about 0.87.
    UiRect& cardRect = UiFactory::Node(uiplace::sheet::BetweenBands(popupObject, kCard), "Card", kCard);
    SceneObject& card = cardRect.object();
    // The alpha sits on the card and not on the root, so the opening animation fades and scales
    // the card while the backdrop appears at once.
    popup.CG_target = &card.AddComponent<engine::UiGroupAlpha>();
    UiImage& shadow = Rounded(card, "Shadow", vec2(0.0f, -16.0f), kCard, vec4(0.0f, 0.0f, 0.0f, 0.3f), 60.0f);
    shadow.softness = 16.0f;
    shadow.raycastTarget = false;
    UiImage& face = Rounded(card, "Face", vec2(0.0f), kCard, kCardFace, 60.0f);
    face.borderWidth = 8.0f;
    face.borderColor = kCardRim;
    face.gradientBottom = vec4(0.98f, 0.90f, 0.76f, 1.0f);

    UiImage& ribbon = Rounded(card, "Ribbon", vec2(0.0f, kTitleY), vec2(620.0f, 130.0f), kRibbon, 65.0f);
    ribbon.borderWidth = 6.0f;
    ribbon.borderColor = kBonusRim;
    ribbon.raycastTarget = false;
    Text(ribbon.object(), "Title", vec2(0.0f), vec2(560.0f, 110.0f), "BONUS!", 84.0f, kWhite, 0.26f);

    UiImage& glow = Rounded(card, "Glow", vec2(0.0f, kPictureY), vec2(kPicture + 60.0f), vec4(1.0f, 0.94f, 0.62f, 1.0f),
                            (kPicture + 60.0f) * 0.5f);
    // Replaces the rounded rectangle that Rounded set; the box is 360 units square, so the ellipse
    // is a circle.
    glow.shape = UiShape::Ellipse;
    glow.softness = 24.0f;
    glow.raycastTarget = false;
    UiImage& picture = uiplace::Icon(card, "Icon", kPicture, UiIcon::Coin);
    picture.rectTransform()->SetAnchoredPosition(vec2(0.0f, kPictureY));
    // The visible picture starts as a coin; the three hidden ones below supply the sprites to swap
    // in.
    popup.icon = &picture;
    popup.icon_coin = &Picture(card, "PictureCoin", UiIcon::Coin);
    popup.icon_gem = &Picture(card, "PictureGem", UiIcon::Gem);
    popup.icon_buff_vallRate = &Picture(card, "PictureBuff", UiIcon::GateRateUp);

    popup.tmp_getCoin = &AmountPanel(card, "CoinPanel", kCoinText, "Bonus: x5 coins");
    popup.tmp_getGem = &AmountPanel(card, "GemPanel", kGemText, "gems, either button");
    UiText& buff = AmountPanel(card, "BuffPanel", kBuffText, "Bonus: x2 time");
    buff.fontSize = 76.0f;
    // The buff panel needs three rows, so its amount is made smaller and raised to span 17 to 107.
    // The time row then fits at -40 to 16, above the hint.
    buff.rectTransform()->Place(vec2(0.5f), vec2(680.0f, 90.0f), vec2(0.0f, 62.0f));
    popup.tmp_buff = &buff;
    // The amount text was created directly under its panel, so its parent is the node the time row
    // belongs in.
    SceneObject& buffPanel = *buff.object().parent();
    UiText& time = Text(buffPanel, "Time", vec2(-70.0f, -12.0f), vec2(160.0f, 56.0f), "", 60.0f, kInk);
    // The number ends at x 10 and the unit, left-aligned, starts at 20, so the gap between them
    // stays the same however many digits the time has.
    time.hAlign = UiText::HAlign::Right;
    popup.tmp_buffTime = &time;
    UiText& unit = Text(buffPanel, "Seconds", vec2(110.0f, -12.0f), vec2(180.0f, 56.0f), "seconds", 44.0f, kInk);
    unit.hAlign = UiText::HAlign::Left;
    HButton& normal = CardButton(card, "NormalButton", -kButtonX, kNormal, kNormalRim, "Get", false);
    HButton& bonus = CardButton(card, "BonusButton", kButtonX, kBonus, kBonusRim, "Bonus", true);
    // The listeners capture a Ref and test it, so a click that arrives after the popup is gone
    // does nothing.
    engine::Ref<UI_PopUp_Bonus> self(&popup);
    normal.onClick.AddSceneListener([self] {
        if (self) self->ClickCallBack_NormalGet();
    }, popup.Watch());
    bonus.onClick.AddSceneListener([self] {
        if (self) self->ClickCallBack_GoAD();
    }, popup.Watch());

    popupObject.SetActive(false);
    // A null registry is allowed: the popup is built all the same and reached through the returned
    // reference.
    if (registry) registry->mUI_PopUp_Bonus = &popup;
    return popup;
}
