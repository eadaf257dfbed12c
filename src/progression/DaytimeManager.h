#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/event/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "progression/DayDial.h"
#include "progression/DayType.h"
#include "progression/DaytimeParam.h"

// The light follows the minute of the wall-clock hour through the phase table (durations in minutes, the
// cycle repeating within the hour): a check every checkDuration seconds of game time tweens the camera's
// background and the main light to a new phase, turns the header's dial and fires the phase's event.
class DaytimeManager : public engine::Manager<DaytimeManager> {
public:
    // The header's day dial; the scene fills it in (none: the dial is left alone).
    static inline std::function<DayDial*()> Get_DayTimer;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::DirectionalLight> mainLight;
    std::int32_t checkDuration = 15;
    float changeAnimDuration = 3.0f;
    // The phase table in cycle order; its durations add up to more than 0.
    std::vector<DaytimeParam> daytimeParams;
    engine::Event<> ev_ToDay;
    engine::Event<> ev_ToSunset;
    engine::Event<> ev_ToNight;
    // Fixes the phase at DEBUG_setDayType from the first frame on and stops the checks.
    bool DEBUG_timeLock = false;
    DayType DEBUG_setDayType = DayType::Day;

    DayType currentDayType() const { return currentDayType_; }
    std::int32_t allDuration() const { return allDuration_; }

    // Fires the event of the phase in force.
    void LightObjectCallBack();
    // Forces a phase (even the one in force); without the lock the next check follows the clock again.
    void DEBUG_TimeSet(DayType _setType);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Task<> FirstFrame();
    void DayTimeCheck();
    void DayParameterSet(DayType _setType);

    DayType currentDayType_ = DayType::Day;
    std::int32_t allDuration_ = 0;
    std::int32_t timeNow_minute = 0;
    float timer = 0.0f;
};
