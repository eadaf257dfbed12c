#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiButton.h"

// The button of the game's screens: shrinks while pressed, grows back when released and plays the
// button sound on press. A press does nothing at all while its own interactable flag is clear.
class HButton : public engine::UiButton {
public:
    // What shrinks while the button is held: the button's own object when unset. A node that holds the
    // button together with what is drawn over its face from outside it (a price that must stay in sight when
    // the button is hidden) shrinks as one.
    engine::Ref<engine::SceneObject> pressScaled;

    void OnPointerDown(const engine::UiPointer& pointer) override;
    void OnPointerUp(const engine::UiPointer& pointer) override;

private:
    void ScaleTo(float scale);
};
