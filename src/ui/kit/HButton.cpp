/*
 * Tweens the button's scale to 0.75 on press and back to 1 on release, and passes both events on
 * to UiButton.
 */
#include "ui/kit/HButton.h"

#include "engine/tween/Tweens.h"
#include "sound/SoundManager.h"

void HButton::ScaleTo(float scale) {
    engine::SceneObject& target = pressScaled ? *pressScaled : object();
    // Both callbacks test this reference, so an update after the object is gone touches nothing.
    engine::Ref<engine::SceneObject> o(&target);
    engine::Tweens::To<glm::vec3>([o] { return o ? o->transform().localScale() : glm::vec3(1.0f); },
                                  [o](glm::vec3 s) {
                                      if (o) o->transform().SetLocalScale(s);
                                  },
                                  glm::vec3(scale), 0.2f)
        .SetLink(target.Watch());
}

void HButton::OnPointerDown(const engine::UiPointer& pointer) {
    if (!interactable()) return;
    ScaleTo(0.75f);
    engine::UiButton::OnPointerDown(pointer);
    if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(static_cast<int>(SoundManager::SoundIndex::ButtonClick), true);
}

void HButton::OnPointerUp(const engine::UiPointer& pointer) {
    // Not guarded by interactable(), so a button disabled while held still grows back.
    ScaleTo(1.0f);
    engine::UiButton::OnPointerUp(pointer);
}
