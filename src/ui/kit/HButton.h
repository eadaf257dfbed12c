#pragma once
#include "engine/uikit/UiButton.h"

// The button of the game's screens: shrinks while pressed, grows back when released and plays the
// button sound on press. A press does nothing at all while its own interactable flag is clear.
class HButton : public engine::UiButton {
public:
    void OnPointerDown(const engine::UiPointer& pointer) override;
    void OnPointerUp(const engine::UiPointer& pointer) override;
};
