/*
 * Sets the dial's two arcs once per Init and turns its hand with a tween on each SetTime.
 */
#include "ui/hud/UI_DayTimer.h"

#include "engine/tween/Tweens.h"

// With a day rate of 0.5 and an evening rate of 0.7, the day arc covers the first half and 0.2 of
// evening shows beyond it.
void UI_DayTimer::Init(float _rateDay, float _rateEve) {
    if (engine::UiImage* day = image_day.get()) day->SetFillAmount(_rateDay);
    if (engine::UiImage* eve = image_eve.get()) eve->SetFillAmount(_rateEve);
}

void UI_DayTimer::SetTime(float _rate) {
    engine::SceneObject* hand = trans_rotateObj.get();
    if (!hand) return;
    engine::Ref<engine::SceneObject> h(hand);
    // A rate of 0.25 gives -90 degrees. Taking the shortest way lets the hand pass from 0.9 to 0.1
    // of the next cycle by going 72 degrees on, not 288 back.
    engine::Tweens::Rotate([h] { return h ? h->transform().localEulerAngles() : glm::vec3(0.0f); },
                           [h](glm::vec3 degrees) {
                               if (h) h->transform().SetLocalEulerAngles(degrees);
                           },
                           glm::vec3(0.0f, 0.0f, -360.0f * _rate), 3.0f, engine::RotateMode::Fast)
        .SetLink(hand->Watch());
}
