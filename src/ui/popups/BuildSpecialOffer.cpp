/*
 * Lays out the special-offer card and hands UI_SpecialOffer the texts and pictures it fills later.
 * The rows are built empty for both kinds of offer, and UI_SpecialOffer::Init then picks the ones
 * to show by switching the parent of each value text. That makes the holder around a value part of
 * the contract between the two files. Claim and close go straight to the popup's own methods.
 */
#include "ui/popups/BuildSpecialOffer.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/HButton.h"
#include "ui/kit/PopupSheet.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

using engine::UiIcon;
using engine::UiIcons;
using glm::vec2;
using glm::vec4;
using namespace popupsheet;
using namespace uiplace::sheet;

// Layout in reference units (1080 x 1920, y up), from the card's top-left corner.
constexpr vec2 kCardSize{860.0f, 1040.0f};
constexpr float kRowsTop = 430.0f;
// A row is 92 high, so 12 units stay free between rows. Slots 0, 1 and 2 start at 430, 534 and
// 638, and the last ends at 730, above the claim button at 820.
constexpr float kRowStep = 104.0f;
constexpr vec2 kRowSize{700.0f, 92.0f};
constexpr vec2 kButtonSize{420.0f, 150.0f};

const vec4 kValueInk{0.10f, 0.52f, 0.26f, 1.0f};

// One value line in a holder of its own: its name on the left, the value on the right (and a unit after it).
engine::UiText& ValueRow(engine::SceneObject& card, const std::string& name, const std::string& caption, int slot,
                         const std::string& unit = "") {
    // Centres the row on the card: (860 - 700) / 2 = 80 units on each side.
    const vec2 at((kCardSize.x - kRowSize.x) * 0.5f, kRowsTop + kRowStep * static_cast<float>(slot));
    engine::UiImage& holder = Panel(card, name, at, kRowSize, kCard, 28.0f);
    holder.borderWidth = 3.0f;
    holder.borderColor = kCardBorder;
    holder.raycastTarget = false;
    engine::SceneObject& o = holder.object();
    Label(o, "Caption", vec2(30.0f, 12.0f), vec2(330.0f, 68.0f), caption, 44.0f, kSoftInk);
    // The unit takes its 60 units from the value's width. With a unit the value ends at 360 + 250
    // = 610, where the unit begins; without one it ends at 670. Both leave a margin of 30 on the
    // right.
    const float unitWidth = unit.empty() ? 0.0f : 60.0f;
    engine::UiText& value = Label(o, "Value", vec2(360.0f, 8.0f), vec2(310.0f - unitWidth, 76.0f), "", 58.0f, kValueInk,
                                  engine::UiText::HAlign::Right);
    if (!unit.empty())
        Label(o, "Unit", vec2(kRowSize.x - 30.0f - unitWidth, 14.0f), vec2(unitWidth, 68.0f), unit, 44.0f, kSoftInk);
    // The value must stay a direct child of its holder, because the popup hides a row through the
    // text's parent.
    return value;
}

}  // namespace

UI_SpecialOffer& BuildSpecialOffer(engine::SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene::BuildScope build(canvasRoot.scene());
    auto [popup, card, close] = BuildPopup<UI_SpecialOffer>(canvasRoot, "SpecialOffer", kCardSize, "Special Offer");

    // A radius of 115 is half the side of 230, which makes the panel a disc. The 190-unit picture
    // starts 20 units further in and down, so it sits in the middle.
    engine::UiImage& halo = Panel(card, "IconBack", vec2((kCardSize.x - 230.0f) * 0.5f, 180.0f), vec2(230.0f),
                                  vec4(1.0f, 0.93f, 0.7f, 1.0f), 115.0f);
    halo.raycastTarget = false;
    // Both pictures are stored before the icon is made, since the icon starts with the generator's
    // and Init swaps between the two.
    popup.icon_gene = UiIcons::Get(UiIcon::Generator);
    popup.icon_gate = UiIcons::Get(UiIcon::Gate);
    popup.icon = &Picture(card, "Icon", vec2((kCardSize.x - 190.0f) * 0.5f, 200.0f), 190.0f, popup.icon_gene);

    // The life time on top; the generator's lines and the gate's line share the slots below it (only one
    // kind shows at a time).
    popup.tmp_lifeTime = &ValueRow(card, "LifeTime", "Lasts", 0, "s");
    popup.tmp_ballValue = &ValueRow(card, "BallValue", "Ball value", 1);
    // Has no unit label, unlike the life time: Init appends the "s" to this text itself.
    popup.tmp_duration = &ValueRow(card, "Interval", "Spawn every", 2);
    popup.tmp_gateRate = &ValueRow(card, "GateRate", "Gate rate", 1);

    HButton& claim = CaptionButton(card, "Claim", vec2((kCardSize.x - kButtonSize.x) * 0.5f, kCardSize.y - kButtonSize.y - 70.0f),
                            kButtonSize, kAdButton, "Claim", UiIcons::Get(UiIcon::Video));
    OnTap(claim, popup, &UI_SpecialOffer::OnClick_Claim);
    OnTap(close, popup, &UI_SpecialOffer::OnClick_Close);

    popup.object().SetActive(false);
    if (registry) registry->mUI_SpecialOffer = &popup;
    return popup;
}
