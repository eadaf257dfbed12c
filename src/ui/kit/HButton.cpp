#include "ui/kit/HButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "sound/SoundManager.h"

namespace {

void ScaleTo(engine::Component& button, glm::vec3 target) {
    engine::Ref<engine::SceneObject> o(&button.object());
    engine::Tweens::To<glm::vec3>([o] { return o ? o->transform().localScale() : glm::vec3(1.0f); },
                                  [o](glm::vec3 s) {
                                      if (o) o->transform().SetLocalScale(s);
                                  },
                                  target, 0.2f)
        .SetLink(button.object().Watch());
}

}  // namespace

void HButton::OnPointerDown(const engine::UiPointer& pointer) {
    if (!interactable()) return;
    ScaleTo(*this, glm::vec3(0.75f));
    engine::UiButton::OnPointerDown(pointer);
    if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(static_cast<int>(SoundManager::SoundIndex::ButtonClick), true);
}

void HButton::OnPointerUp(const engine::UiPointer& pointer) {
    ScaleTo(*this, glm::vec3(1.0f));
    engine::UiButton::OnPointerUp(pointer);
}
