/*
 * Switches a lamp's light and body material on the phase events. Each callback starts a routine
 * that first makes sure the island is open, then swaps the material and hands over to TweenLight.
 * ToDay ends with the light disabled; LightUp enables it before tweening.
 */
#include "progression/TimeActionUnit_Light.h"

#include <functional>

#include "core/SaveLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void TimeActionUnit_Light::OnFirstFrame() { TimeActionUnit_Base::OnFirstFrame(); }

// Each callback is a routine of the lamp's own that nobody awaits.
void TimeActionUnit_Light::Callback_ToDayCall() {
    engine::TaskScheduler::OwnerScope owner(Watch());
    ToDay();
}
void TimeActionUnit_Light::Callback_ToSunsetCall() {
    engine::TaskScheduler::OwnerScope owner(Watch());
    LightUp(intensity_sunset, color_sunset);
}
void TimeActionUnit_Light::Callback_ToNightCall() {
    engine::TaskScheduler::OwnerScope owner(Watch());
    LightUp(intensity_night, color_night);
}

// Leaves isActive false while the save is not loaded or the island is closed, so the next phase
// event asks again; once it is true the callers skip this lookup.
engine::Task<> TimeActionUnit_Light::TargetOpenCheck() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader || !loader->saveData_loaded) co_return;
    const IslandData& island = co_await loader->Get_IslandData(checkTargetIndex);
    isActive = island.isOpen;
}

engine::Task<> TimeActionUnit_Light::ToDay() {
    if (!isActive) co_await TargetOpenCheck();
    if (!isActive) co_return;
    engine::PointLight* light = areaLight.get();
    // A light that is already off keeps its body material and starts no fade.
    if (!light || !light->isActiveAndEnabled()) co_return;
    if (engine::MeshRenderer* body = materialTarget.get()) body->SetMaterial(m_lightOFF);
    TweenLight(0.0f, glm::vec4(1.0f), true);
}

engine::Task<> TimeActionUnit_Light::LightUp(float intensity, glm::vec4 color) {
    if (!isActive) co_await TargetOpenCheck();
    if (!isActive) co_return;
    engine::PointLight* light = areaLight.get();
    if (!light) co_return;
    if (!light->isActiveAndEnabled()) light->SetEnabled(true);
    if (engine::MeshRenderer* body = materialTarget.get()) body->SetMaterial(m_lightON);
    TweenLight(intensity, color, false);
}

// areaLight must be set: both callers test it, and Watch() is called on it here without a test.
// The lambdas hold a Ref because the light can go away while the tweens run.
void TimeActionUnit_Light::TweenLight(float intensity, glm::vec4 color, bool disableAtEnd) {
    engine::PointLight* light = areaLight.get();
    engine::Ref<engine::PointLight> l(light);
    engine::Tweens::To<float>([l] { return l ? l->intensity() : 0.0f; },
                              [l](float v) {
                                  if (l) l->SetIntensity(v);
                              },
                              intensity, animTime)
        .SetLink(light->Watch());
    engine::Tween colour = engine::Tweens::To<glm::vec4>([l] { return l ? l->color() : glm::vec4(0.0f); },
                                                         [l](glm::vec4 v) {
                                                             if (l) l->SetColor(v);
                                                         },
                                                         color, animTime);
    colour.SetLink(light->Watch());
    // Both tweens last animTime, so the switch-off can hang on the colour tween alone and still
    // come at the end of the fade.
    if (disableAtEnd)
        colour.OnComplete([l] {
            if (l) l->SetEnabled(false);
        });
}
