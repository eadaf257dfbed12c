/*
 * Plays one coin text: it shows the formatted amount, rises and hides. Being hidden is what marks
 * it as free to UI_GetCoinManager, so NotActivate is also its way back into the pool.
 */
#include "ui/indicators/UI_GetCoin.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "ui/kit/UI_Manager.h"

void UI_GetCoin::Initialize(std::int64_t _count, glm::vec4 _color) {
    object().SetActive(true);
    const auto [number, unit] = UI_Manager::Get_CoinToString(_count);
    tmp_getCoin->SetText("<size=50%>$</size>" + number + unit);
    tmp_getCoin->SetColor(_color);
    engine::Ref<UI_GetCoin> self(this);
    // The end value is relative: a text placed at y 2 rises to 2.5. Only y is written, so x and z
    // keep what the manager set.
    engine::Tweens::To<float>([self] { return self ? self->transform().localPosition().y : 0.0f; },
                              [self](float y) {
                                  if (!self) return;
                                  glm::vec3 p = self->transform().localPosition();
                                  p.y = y;
                                  self->transform().SetLocalPosition(p);
                              },
                              0.5f, 0.75f)
        .SetRelative()
        .SetEase(engine::Ease::OutSine)
        .SetLink(object().Watch())
        .OnComplete([self] {
            if (self) self->NotActivate();
        });
}

void UI_GetCoin::NotActivate() { object().SetActive(false); }
