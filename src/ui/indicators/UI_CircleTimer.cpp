/*
 * Sets the fill of one gauge image, written directly for zero and tweened otherwise.
 */
#include "ui/indicators/UI_CircleTimer.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UI_CircleTimer::Set_FillGauge(float _rate) {
    engine::Ref<engine::UiImage> image = image_gauge;
    if (_rate == 0.0f) {
        if (image) image->SetFillAmount(0.0f);
        return;
    }
    // Both lambdas test the image on each call, as it may be gone before the tween ends.
    engine::Tweens::To<float>([image] { return image ? image->fillAmount() : 0.0f; },
                              [image](float f) {
                                  if (image) image->SetFillAmount(f);
                              },
                              _rate, 0.15f)
        .SetLink(object().Watch());
}
