#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiSprite.h"
#include "ui/kit/HButton.h"

// The pieces of the centred popups (offline earnings, special offer), on the menus' sheet pieces
// (uiplace::sheet), placed from their parent's top-left corner in reference units.
namespace popupsheet {

// The face of a button whose reward comes through the reward gate.
inline constexpr glm::vec4 kAdButton{0.45f, 0.86f, 0.42f, 1.0f};

// A sheet button with a centred caption (and an icon left of it when given).
HButton& CaptionButton(engine::SceneObject& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       glm::vec4 color, const std::string& caption, const engine::UiSprite* icon = nullptr);

// A popup's frame on the canvas: a screen-filling dim layer that keeps taps off the play field, and a
// centred card of `size` with a title and a close button (top right).
struct Frame {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* card = nullptr;
    engine::UiGroupAlpha* cardAlpha = nullptr;
    HButton* close = nullptr;
};
Frame BuildFrame(engine::SceneObject& canvasRoot, const std::string& name, glm::vec2 size, const std::string& title);

// A frame with its popup component on the root, animating the card.
template <typename Popup>
struct PopupFrame {
    Popup& popup;
    engine::SceneObject& card;
    HButton& close;
};
template <typename Popup>
PopupFrame<Popup> BuildPopup(engine::SceneObject& canvasRoot, const std::string& name, glm::vec2 size,
                             const std::string& title) {
    const Frame frame = BuildFrame(canvasRoot, name, size, title);
    Popup& popup = frame.root->AddComponent<Popup>();
    popup.CG_target = frame.cardAlpha;
    return {popup, *frame.card, *frame.close};
}

// A tap on the button calls that operation of the popup while it lives.
template <typename Popup>
void OnTap(HButton& button, Popup& popup, void (Popup::*call)()) {
    engine::Ref<Popup> self(&popup);
    button.onClick.AddSceneListener([self, call] {
        if (Popup* p = self.get()) (p->*call)();
    }, popup.Watch());
}

}  // namespace popupsheet
