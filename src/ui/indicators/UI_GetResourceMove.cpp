/*
 * Flies one icon in two stages: a delayed call shows it, then a tween carries it to the target.
 * The icon is still hidden during the wait, so the busy flag, set at once, tells the pool that it
 * is taken.
 */
#include "ui/indicators/UI_GetResourceMove.h"

#include "engine/random/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UI_GetResourceMove::UnitActivate(engine::Transform& _moveTarget) {
    isActive_ = true;
    const float x = engine::Random::Range(-positionRange, positionRange);
    const float y = engine::Random::Range(-positionRange, positionRange);
    transform().SetLocalPosition(glm::vec3(x, y, 0.0f));
    const float wait = engine::Random::Range(0.0f, waitActiveRange);
    engine::Ref<UI_GetResourceMove> self(this);
    engine::Ref<engine::SceneObject> target(&_moveTarget.object());
    engine::Tweens::DelayedCall(
        wait,
        [self, target] {
            if (!self) return;
            self->object().SetActive(true);
            // The end point is read after the wait, so a counter that has moved meanwhile is still
            // hit. If the target is gone, the icon tweens to its own position and still finishes,
            // which frees it.
            const glm::vec3 to = target ? target->transform().position() : self->transform().position();
            engine::Tweens::To<glm::vec3>([self] { return self ? self->transform().position() : glm::vec3(0.0f); },
                                          [self](glm::vec3 p) {
                                              if (self) self->transform().SetPosition(p);
                                          },
                                          to, self->duration)
                .SetEase(self->setEase)
                .SetLink(self->object().Watch())
                .OnComplete([self] {
                    if (!self || !self->isMoveEndNotActive) return;
                    self->isActive_ = false;
                    self->object().SetActive(false);
                });
        },
        true)
        .SetLink(object().Watch());
}
