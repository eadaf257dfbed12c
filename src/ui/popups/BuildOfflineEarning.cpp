/*
 * Builds the popup that offers the earnings made while the player was away. BuildPopup supplies
 * the component, the titled card and the close button; the rest fills the card with the amount
 * plate, the hour bar and two collect buttons, and stores the parts to be updated in the
 * component. The popup is left switched off and registered when a registry is given.
 */
#include "ui/popups/BuildOfflineEarning.h"

#include "engine/scene/Scene.h"
#include "engine/uikit/UiFactory.h"
#include "engine/uikit/UiIcons.h"
#include "engine/uikit/UiImage.h"
#include "engine/uikit/UiRect.h"
#include "engine/uikit/UiSlider.h"
#include "engine/uikit/UiText.h"
#include "ui/kit/HButton.h"
#include "ui/kit/PopupSheet.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UiPlacement.h"
#include "ui/popups/UI_OfflineEarning.h"

namespace {

using engine::UiIcon;
using engine::UiIcons;
using glm::vec2;
using glm::vec4;
using namespace popupsheet;
using namespace uiplace::sheet;

// Layout in reference units (1080 x 1920, y up), from the card's top-left corner.
constexpr vec2 kCardSize{860.0f, 900.0f};
// The track is centred on the 860-unit card: 110 units remain on either side of its 640.
constexpr vec2 kTrackAt{110.0f, 470.0f};
constexpr vec2 kTrackSize{640.0f, 56.0f};
constexpr vec2 kButtonSize{340.0f, 150.0f};
// Measured down from the card's top: the buttons end at 840, which leaves 60 units below them.
constexpr float kButtonsTop = 690.0f;

const vec4 kTrack{0.84f, 0.87f, 0.94f, 1.0f};
const vec4 kTrackFill{1.0f, 0.74f, 0.2f, 1.0f};

// The hours paid as a bar that the player cannot drag.
engine::UiSlider& HourBar(engine::SceneObject& card) {
    engine::UiImage& track = Panel(card, "Progress", kTrackAt, kTrackSize, kTrack, kTrackSize.y * 0.5f);
    track.raycastTarget = false;
    engine::UiRect& fillArea = engine::UiFactory::Node(track.object(), "FillArea");
    // An inset of 6 on every side keeps a rim of the track visible around the fill.
    fillArea.Stretch(vec2(6.0f), vec2(6.0f));
    engine::UiImage& fill = engine::UiFactory::Image(fillArea.object(), "Fill", vec2(0.0f), kTrackFill);
    fill.shape = engine::UiShape::RoundedRect;
    // The 12 is the inset taken twice: the fill is 44 high, so its radius is 22 and its ends are
    // as round as the track's.
    fill.cornerRadius = (kTrackSize.y - 12.0f) * 0.5f;
    fill.raycastTarget = false;
    // With no size of its own, the fill takes its extent from its anchors alone.
    fill.rectTransform()->SetSizeDelta(vec2(0.0f));
    auto& slider = track.object().AddComponent<engine::UiSlider>();
    // The bar works on a fraction, so hours have to be divided by their maximum before they are
    // set as its value.
    slider.SetRange(0.0f, 1.0f);
    slider.fillRect = fill.rectTransform();
    slider.SetInteractable(false);
    return slider;
}

}  // namespace

UI_OfflineEarning& BuildOfflineEarning(engine::SceneObject& canvasRoot, UI_Manager* registry) {
    engine::Scene::BuildScope build(canvasRoot.scene());
    auto [popup, card, close] = BuildPopup<UI_OfflineEarning>(canvasRoot, "OfflineEarning", kCardSize, "Welcome back!");

    Label(card, "Away", vec2(60.0f, 180.0f), vec2(kCardSize.x - 120.0f, 70.0f), "Your balls kept rolling:", 46.0f,
          kSoftInk, engine::UiText::HAlign::Center);
    engine::UiImage& plate = Panel(card, "AmountPlate", vec2(90.0f, 270.0f), vec2(680.0f, 160.0f), kCard, 40.0f);
    plate.borderWidth = 4.0f;
    plate.borderColor = kCardBorder;
    plate.raycastTarget = false;
    // The 120-unit coin has 20 units above and below it in the 160-high plate and ends at x 156,
    // just before the amount's box at 170.
    Picture(plate.object(), "Coin", vec2(36.0f, 20.0f), 120.0f, UiIcons::Get(UiIcon::Coin));
    popup.tmp_getCoin = &Label(plate.object(), "Amount", vec2(170.0f, 15.0f), vec2(480.0f, 130.0f), "", 104.0f, kInk,
                               engine::UiText::HAlign::Center);

    popup.slider_progress = &HourBar(card);
    // Starts 14 units under the track, at 540, and ends at 610, clear of the buttons at 690.
    popup.tmp_hour = &Label(card, "Hours", vec2(kTrackAt.x, kTrackAt.y + kTrackSize.y + 14.0f), vec2(kTrackSize.x, 70.0f),
                            "", 50.0f, kInk, engine::UiText::HAlign::Center);

    HButton& normal = CaptionButton(card, "NormalGet", vec2(70.0f, kButtonsTop), kButtonSize, kButton, "Collect");
    // Mirrors the left button's 70-unit margin: x is 860 - 70 - 340 = 450, which leaves 40 units
    // between the two.
    HButton& reward = CaptionButton(card, "RewardGet", vec2(kCardSize.x - 70.0f - kButtonSize.x, kButtonsTop), kButtonSize,
                             kAdButton, "x5", UiIcons::Get(UiIcon::Video));
    OnTap(normal, popup, &UI_OfflineEarning::ClickCallBack_NormalGet);
    OnTap(reward, popup, &UI_OfflineEarning::ClickCallBack_GoAD);
    // The cross calls Close directly and goes through neither of the collect callbacks.
    OnTap(close, popup, &UI_OfflineEarning::Close);

    popup.object().SetActive(false);
    if (registry) registry->mUI_OfflineEarning = &popup;
    return popup;
}
