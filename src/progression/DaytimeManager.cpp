/*
 * Picks the phase from the wall clock's minute and puts it in force: the look first, then the
 * event. The first frame sums the table into allDuration_ and sets up the dial; until that sum
 * exists a check returns at once. After a delay the first check runs, and OnFrame repeats it on
 * its own timer. A check acts only when the phase differs from currentDayType_, so listeners hear
 * changes, not repeats.
 */
#include "progression/DaytimeManager.h"

#include <stdexcept>

#include "engine/clock/WallClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace {

DayDial* Dial() { return DaytimeManager::Get_DayTimer ? DaytimeManager::Get_DayTimer() : nullptr; }

}  // namespace

void DaytimeManager::OnFirstFrame() { FirstFrame(); }

engine::Task<> DaytimeManager::FirstFrame() {
    if (DEBUG_timeLock) {
        currentDayType_ = DEBUG_setDayType;
        DayParameterSet(currentDayType_);
        LightObjectCallBack();
        co_return;
    }
    std::int32_t day = 0, night = 0;
    for (const DaytimeParam& row : daytimeParams) {
        allDuration_ += row.duration;
        if (row.type == DayType::Day) day = row.duration;
        if (row.type == DayType::Night) night = row.duration;
    }
    // A data error: the cycle would have no length (the routine ends with it, and no check runs).
    if (allDuration_ <= 0) throw std::runtime_error("day cycle: the phase table's durations add up to no time");
    const float all = static_cast<float>(allDuration_);
    // Durations of 10, 5 and 15 for day, sunset and night give 10 / 30 = 0.33 and (30 - 15) / 30 =
    // 0.5.
    if (DayDial* dial = Dial()) dial->Init(static_cast<float>(day) / all, static_cast<float>(allDuration_ - night) / all);
    co_await engine::Delay(3000);
    DayTimeCheck();
}

void DaytimeManager::OnFrame() {
    if (DEBUG_timeLock) return;
    timer += engine::Time::deltaTime();
    if (timer > static_cast<float>(checkDuration)) {
        timer = 0.0f;
        DayTimeCheck();
    }
}

void DaytimeManager::DayTimeCheck() {
    if (allDuration_ <= 0) return;  // the table's data error was reported on the first frame
    // Adding 1 makes the range 1 to allDuration_, so a row of duration 0 never matches below. With
    // durations 10, 5 and 15, minute 47 gives 47 % 30 + 1 = 18; less 10 is 8, less 5 is 3, and 3
    // <= 15 picks the third row.
    timeNow_minute = engine::WallClock::Current().MinuteOfHour() % allDuration_ + 1;
    // Must come before the loop, which reduces timeNow_minute to the minute within the phase.
    if (DayDial* dial = Dial()) dial->SetTime(static_cast<float>(timeNow_minute) / static_cast<float>(allDuration_));
    for (const DaytimeParam& row : daytimeParams) {
        if (timeNow_minute <= row.duration) {
            // currentDayType_ starts as Day, so a first check that finds Day leaves camera, light
            // and listeners alone.
            if (row.type == currentDayType_) return;
            currentDayType_ = row.type;
            DayParameterSet(row.type);
            LightObjectCallBack();
            return;
        }
        timeNow_minute -= row.duration;
    }
}

// Takes the first row of the type; with no such row the look stays, though the callers still fire
// the event. The tween lambdas test their Ref on each call because the camera or light can go away
// while a tween runs.
void DaytimeManager::DayParameterSet(DayType _setType) {
    const DaytimeParam* row = nullptr;
    for (const DaytimeParam& r : daytimeParams)
        if (r.type == _setType) {
            row = &r;
            break;
        }
    if (!row) return;
    if (engine::Camera* camera = mainCamera.get()) {
        engine::Ref<engine::Camera> c(camera);
        engine::Tweens::To<glm::vec4>([c] { return c ? c->backgroundColor() : glm::vec4(0.0f); },
                                      [c](glm::vec4 v) {
                                          if (c) c->SetBackgroundColor(v);
                                      },
                                      row->color_Camera, changeAnimDuration)
            .SetLink(camera->Watch());
    }
    if (engine::DirectionalLight* light = mainLight.get()) {
        engine::Ref<engine::DirectionalLight> l(light);
        engine::Tweens::To<glm::vec4>([l] { return l ? l->color() : glm::vec4(0.0f); },
                                      [l](glm::vec4 v) {
                                          if (l) l->SetColor(v);
                                      },
                                      row->color_globalLight, changeAnimDuration)
            .SetLink(light->Watch());
        engine::Tweens::To<float>([l] { return l ? l->intensity() : 0.0f; },
                                  [l](float v) {
                                      if (l) l->SetIntensity(v);
                                  },
                                  row->intensity, changeAnimDuration)
            .SetLink(light->Watch());
    }
}

void DaytimeManager::LightObjectCallBack() {
    switch (currentDayType_) {
        case DayType::Day: ev_ToDay.Invoke(); break;
        case DayType::Sunset: ev_ToSunset.Invoke(); break;
        case DayType::Night: ev_ToNight.Invoke(); break;
    }
}

void DaytimeManager::DEBUG_TimeSet(DayType _setType) {
    currentDayType_ = _setType;
    DayParameterSet(_setType);
    LightObjectCallBack();
}
