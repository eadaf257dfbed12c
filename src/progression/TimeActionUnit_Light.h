#pragma once
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "progression/TimeActionUnit_Base.h"

// An island lamp: at sunset and night its light comes on and tweens to that phase's colour and intensity and
// its body takes the lit material; by day it fades out and goes off with the unlit material. It follows the
// events only once its island has been found open.
class TimeActionUnit_Light : public TimeActionUnit_Base {
public:
    engine::Ref<engine::PointLight> areaLight;
    float animTime = 3.0f;
    std::int32_t checkTargetIndex = 0;  // islandIndex (1-based) of the island that gates the lamp
    float intensity_sunset = 0.0f;
    glm::vec4 color_sunset{0.0f};
    float intensity_night = 0.0f;
    glm::vec4 color_night{0.0f};
    engine::Ref<engine::MeshRenderer> materialTarget;
    engine::MaterialPtr m_lightOFF;
    engine::MaterialPtr m_lightON;
    // The island was found open; stays true.
    bool isActive = false;

    void OnFirstFrame() override;

protected:
    void Callback_ToDayCall() override;
    void Callback_ToSunsetCall() override;
    void Callback_ToNightCall() override;

private:
    engine::Task<> TargetOpenCheck();
    engine::Task<> ToDay();
    engine::Task<> LightUp(float intensity, glm::vec4 color);
    void TweenLight(float intensity, glm::vec4 color, bool disableAtEnd);
};
