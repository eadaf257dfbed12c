/*
 * Turns chosen wall-clock minutes into phases of the day and checks that each phase reaches the
 * dial, the camera's sky, the events and the lamps. The fixture loads a small scene, installs a
 * fake clock and steps the frames by hand, so a check can be brought about at a given minute
 * without real waiting. Dial calls and phase events are recorded in vectors that the tests compare
 * afterwards. The clock, the frame limit and the dial hook are static settings shared with other
 * tests, so the fixture sets them before a scene is loaded and resets them at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SaveDataJson.h"
#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/time/Time.h"
#include "field/MemoryStore.h"
#include "progression/DaytimeManager.h"
#include "progression/TimeActionUnit_Light.h"
#include "scene/hooks/LayerHooks.h"

namespace {

// The sky colours all differ, so the background colour found on the camera tells which table row
// it came from.
const glm::vec4 kDaySky{0.5f, 0.8f, 1.0f, 1.0f};
const glm::vec4 kSunsetSky{1.0f, 0.5f, 0.3f, 1.0f};
const glm::vec4 kNightSky{0.1f, 0.1f, 0.3f, 1.0f};
// A second night colour, for a table with two Night rows, to show which of them supplies the sky.
const glm::vec4 kNightSkyLate{0.2f, 0.0f, 0.2f, 1.0f};
// Build gives the camera this colour, which no table row has, so finding it later means that no
// phase has changed the sky.
const glm::vec4 kAuthoredSky{0.3f, 0.3f, 0.3f, 1.0f};

// The one sky goes into both colour fields, and tests that look only at phases can leave the
// intensity at 1.
DaytimeParam Row(DayType type, int minutes, glm::vec4 sky, float intensity = 1.0f) {
    return {type, minutes, sky, sky, intensity};
}
// The cycle is 30 + 10 + 20 = 60 minutes, so the minute of the hour is also the minute of the
// cycle: 0 to 29 day, 30 to 39 sunset, 40 to 59 night.
const std::vector<DaytimeParam> kTable30_10_20{Row(DayType::Day, 30, kDaySky, 1.0f),
                                               Row(DayType::Sunset, 10, kSunsetSky, 0.7f),
                                               Row(DayType::Night, 20, kNightSky, 0.3f)};

// Records what the day cycle asks of the header's dial.
struct DialLog final : DayDial {
    std::vector<std::pair<float, float>> inits;
    std::vector<float> times;
    void Init(float day, float eve) override { inits.emplace_back(day, eve); }
    void SetTime(float rate) override { times.push_back(rate); }
};

// A scene with the day cycle on a camera and a light, a fake dial, a clock at a chosen minute and, for the
// lamps, a save loader on an in-memory store (island 1 open, island 2 closed in a new game).
class DaytimeScene : public ::testing::Test {
protected:
    DaytimeScene() {
        engine::WallClock::Install(clock);
        // The tests step frames of 15.01 s; a lower maximum would cut them short and the periodic
        // check would not come due.
        engine::Time::SetMaximumDeltaTime(30.0f);
        // The hook holds a pointer to this fixture, so it must not be called once the fixture is
        // gone.
        DaytimeManager::Get_DayTimer = [this]() -> DayDial* { return &dial; };
    }
    // Runs before the members are destroyed, so the clock is uninstalled and the layer hooks are
    // wired again while the runtime and the dial still exist.
    ~DaytimeScene() override {
        engine::WallClock::Install(nullptr);
        engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
        scene::WireLayerHooks();
    }

    void SetMinute(int minute) { clock->SetUtcNow(engine::TicksFromDate(2024, 6, 1, 10, minute)); }

    // A lampIsland above 0 adds a lamp that depends on that island; with 0 there is no lamp and
    // the three lamp pointers stay null.
    void Build(std::vector<DaytimeParam> table, int minute, bool lock = false, DayType lockType = DayType::Day,
               int lampIsland = 0) {
        SetMinute(minute);
        rt.LoadScene([&](engine::Scene& s) {
            auto& managers = s.CreateObject("Managers");
            loader = &managers.AddComponent<SaveLoader>();
            loader->store = store;
            camera = &s.CreateObject("Camera").AddComponent<engine::Camera>();
            camera->SetBackgroundColor(kAuthoredSky);
            light = &s.CreateObject("Sun").AddComponent<engine::DirectionalLight>();
            if (lampIsland > 0) BuildLamp(s, lampIsland);
            daytime = &managers.AddComponent<DaytimeManager>();
            daytime->mainCamera = camera;
            daytime->mainLight = light;
            daytime->daytimeParams = std::move(table);
            daytime->DEBUG_timeLock = lock;
            daytime->DEBUG_setDayType = lockType;
            // The listeners are added while the scene is being built, so a phase set on the very
            // first frame, as under the lock, is recorded too.
            daytime->ev_ToDay.AddListener([this] { events.push_back(DayType::Day); });
            daytime->ev_ToSunset.AddListener([this] { events.push_back(DayType::Sunset); });
            daytime->ev_ToNight.AddListener([this] { events.push_back(DayType::Night); });
        });
    }
    // The lamp starts dark, with its light disabled at intensity 0 and the off material on its
    // body. Sunset and night have different intensities, 0.8 and 1.5, so the value reached tells
    // which phase lit it.
    void BuildLamp(engine::Scene& s, int island) {
        auto& o = s.CreateObject("Lamp");
        lampLight = &s.CreateObject("Light", &o).AddComponent<engine::PointLight>();
        lampLight->SetEnabled(false);
        lampLight->SetIntensity(0.0f);
        lampBody = &s.CreateObject("Body", &o).AddComponent<engine::MeshRenderer>();
        lampBody->SetMaterial(off);
        lamp = &o.AddComponent<TimeActionUnit_Light>();
        lamp->areaLight = lampLight;
        lamp->checkTargetIndex = island;
        lamp->animTime = 1.0f;
        lamp->intensity_sunset = 0.8f;
        lamp->color_sunset = glm::vec4(1.0f, 0.6f, 0.3f, 1.0f);
        lamp->intensity_night = 1.5f;
        lamp->color_night = glm::vec4(1.0f, 0.8f, 0.5f, 1.0f);
        lamp->materialTarget = lampBody;
        lamp->m_lightOFF = off;
        lamp->m_lightON = on;
    }
    // Past the first 3 s wait and a 1 s tween.
    void Settle() {
        // 40 x 0.1 s = 4 s, well below the 15 s interval, so a fresh scene has had its first check
        // and no periodic one.
        for (int i = 0; i < 40; ++i) rt.Step(0.1f);
    }
    // One periodic check (a frame just over the interval) with the clock at `minute`.
    void CheckAt(int minute) {
        // The clock must be set before the long frame, because the check falls within that frame.
        // The second step adds a frame without adding time.
        SetMinute(minute);
        rt.Step(15.01f);
        rt.Step(0.0f);
    }

    // The clock, store, materials and dial are declared before the runtime, so they are destroyed
    // after it and outlive the scene that uses them.
    std::shared_ptr<engine::FixedZoneClock> clock = std::make_shared<engine::FixedZoneClock>(0);
    std::shared_ptr<fieldkit::MemoryStore> store = std::make_shared<fieldkit::MemoryStore>();
    engine::MaterialPtr off = std::make_shared<engine::Material>();
    engine::MaterialPtr on = std::make_shared<engine::Material>();
    DialLog dial;
    engine::Runtime rt;
    SaveLoader* loader = nullptr;
    engine::Camera* camera = nullptr;
    engine::DirectionalLight* light = nullptr;
    DaytimeManager* daytime = nullptr;
    TimeActionUnit_Light* lamp = nullptr;
    engine::PointLight* lampLight = nullptr;
    engine::MeshRenderer* lampBody = nullptr;
    std::vector<DayType> events;
};

// ---- the clock and the table -------------------------------------------------------------------------------

TEST_F(DaytimeScene, Table30_10_20MinuteByMinuteAndTheDialShares) {
    Build(kTable30_10_20, 0);
    Settle();
    ASSERT_EQ(dial.inits.size(), 1u);
    // The dial gets the shares of the cycle at which day and evening end: 30/60 = 0.5 and (30 +
    // 10)/60 = 0.6667.
    EXPECT_FLOAT_EQ(dial.inits[0].first, 0.5f);
    EXPECT_NEAR(dial.inits[0].second, 0.6667f, 1e-4f);
    for (int minute = 0; minute < 60; ++minute) {
        CheckAt(minute);
        const DayType expected = minute < 30 ? DayType::Day : (minute < 40 ? DayType::Sunset : DayType::Night);
        EXPECT_EQ(daytime->currentDayType(), expected) << "minute " << minute;
        // The position counts from 1: minute 0 shows 1/60 and minute 59 shows 60/60, a full dial.
        // Day covers positions 1 to 30, so minute 29 is still day and minute 30, position 31, is
        // sunset.
        EXPECT_FLOAT_EQ(dial.times.back(), static_cast<float>(minute + 1) / 60.0f) << "minute " << minute;
    }
    // Each change fired its phase's event once.
    EXPECT_EQ(events, (std::vector<DayType>{DayType::Sunset, DayType::Night}));
}

// The colours are found by phase and not by position in the cycle: minute 50 lies in the last row,
// yet the sky becomes that of the first Night row.
TEST_F(DaytimeScene, NightFirstTableEntersNightWithTheFirstRowsColours) {
    Build({Row(DayType::Night, 10, kNightSky), Row(DayType::Day, 30, kDaySky), Row(DayType::Sunset, 10, kSunsetSky),
           Row(DayType::Night, 10, kNightSkyLate)},
          20);
    Settle();
    struct Case {
        int minute;
        DayType phase;
    };
    // The minutes are the first and last of each row: with 10, 30, 10 and 10 minutes the rows
    // begin at 0, 10, 40 and 50.
    for (const Case c : {Case{0, DayType::Night}, Case{9, DayType::Night}, Case{10, DayType::Day},
                         Case{39, DayType::Day}, Case{40, DayType::Sunset}, Case{49, DayType::Sunset},
                         Case{50, DayType::Night}, Case{59, DayType::Night}}) {
        // The scene starts at minute 20, by day, so the check at minute 0 is a real change into
        // Night although the clock has gone back.
        CheckAt(c.minute);
        EXPECT_EQ(daytime->currentDayType(), c.phase) << "minute " << c.minute;
        if (c.minute == 50) {
            for (int i = 0; i < 40; ++i) rt.Step(0.1f);  // the 3 s tween
            EXPECT_EQ(camera->backgroundColor(), kNightSky);
        }
    }
}

// Minutes beyond the cycle wrap round: 45 mod 20 = 5, which counted from 1 is position 6, within
// the 10 minutes of day. Likewise 51 mod 20 = 11 gives position 12, in sunset's 11 to 15.
TEST_F(DaytimeScene, Minute45OfA20MinuteCycleIsPosition6) {
    Build({Row(DayType::Day, 10, kDaySky), Row(DayType::Sunset, 5, kSunsetSky), Row(DayType::Night, 5, kNightSky)},
          45);
    Settle();
    ASSERT_FALSE(dial.times.empty());
    EXPECT_FLOAT_EQ(dial.times.back(), 6.0f / 20.0f);
    EXPECT_EQ(daytime->currentDayType(), DayType::Day);
    CheckAt(51);  // position 12: sunset
    EXPECT_EQ(daytime->currentDayType(), DayType::Sunset);
}

// skyAfter is the colour once the tween is over; by day it is the authored one, since the first
// check leaves a Day phase alone.
struct StartRow {
    const char* name;
    int minute;
    std::vector<DayType> events;
    glm::vec4 skyAfter;
};

class DaytimeStart : public DaytimeScene, public ::testing::WithParamInterface<StartRow> {};

// After 2.9 s of waiting, Settle adds 4 s. The total of 6.9 s covers the check at 3 s and the 3 s
// sky tween but stays under 15 s, so the dial has been set just once.
TEST_P(DaytimeStart, TheFirstCheckAfter3sSetsOnlyAPhaseOtherThanDay) {
    Build(kTable30_10_20, GetParam().minute);
    rt.Step(0.0f);
    for (int i = 0; i < 29; ++i) rt.Step(0.1f);  // 2.9 s: still waiting
    EXPECT_TRUE(dial.times.empty());
    EXPECT_TRUE(events.empty());
    Settle();
    EXPECT_EQ(dial.times.size(), 1u);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(camera->backgroundColor(), GetParam().skyAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, DaytimeStart,
                         ::testing::Values(StartRow{"AtNight", 45, {DayType::Night}, kNightSky},
                                           StartRow{"AtSunset", 30, {DayType::Sunset}, kSunsetSky},
                                           StartRow{"ByDayNothingHappens", 10, {}, kAuthoredSky}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DaytimeScene, ThePeriodicCheckRunsOnlyOnceMoreThanTheIntervalHasPassed) {
    Build(kTable30_10_20, 10);
    Settle();  // 4 s: the first check ran at 3 s, the periodic timer counts from the first frame
    SetMinute(45);
    int frames = 0;
    // The limit of 100 frames ends the loop if the check never comes, and the count below then
    // fails.
    while (daytime->currentDayType() == DayType::Day && frames < 100) {
        rt.Step(0.5f);
        ++frames;
    }
    // 4 s + 22 x 0.5 s = 15 s is not more than 15; the 23rd frame is.
    EXPECT_EQ(frames, 23);
}

// At time scale 0 the ten long frames add no game time, so minute 45 goes unnoticed. At scale 2 a
// frame of 7.6 s is enough for a check by itself.
TEST_F(DaytimeScene, TheCheckRunsOnScaledTime) {
    Build(kTable30_10_20, 10);
    Settle();
    SetMinute(45);
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) rt.Step(15.01f);
    EXPECT_EQ(daytime->currentDayType(), DayType::Day);
    engine::Time::SetTimeScale(2.0f);
    rt.Step(7.6f);  // 15.2 s of game time
    // The scale is a static setting that the fixture does not reset, so the test returns it to 1
    // itself.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(daytime->currentDayType(), DayType::Night);
}

// ---- debug set and lock ------------------------------------------------------------------------------------

TEST_F(DaytimeScene, ADebugSetLastsUntilTheNextCheck) {
    Build(kTable30_10_20, 10);
    Settle();
    daytime->DEBUG_TimeSet(DayType::Night);
    EXPECT_EQ(daytime->currentDayType(), DayType::Night);
    daytime->DEBUG_TimeSet(DayType::Night);  // also when it is the phase in force
    // Two calls give two events: unlike a periodic check, a debug set does not compare with the
    // phase in force.
    EXPECT_EQ(events, (std::vector<DayType>{DayType::Night, DayType::Night}));
    CheckAt(10);
    EXPECT_EQ(daytime->currentDayType(), DayType::Day);
    // The table says Day at minute 10 while Night is in force, so the check sees a change and
    // fires Day's event.
    EXPECT_EQ(events.back(), DayType::Day);
}

// The clock stands at minute 10, which is day, so Sunset can only come from the lock. Each of the
// ten long frames exceeds the interval, and still no check follows.
TEST_F(DaytimeScene, TheLockFixesThePhaseOnTheFirstFrameWithoutDialOrChecks) {
    Build(kTable30_10_20, 10, true, DayType::Sunset);
    rt.Step(0.0f);
    EXPECT_EQ(daytime->currentDayType(), DayType::Sunset);
    EXPECT_EQ(events, std::vector<DayType>{DayType::Sunset});
    for (int i = 0; i < 10; ++i) rt.Step(15.01f);
    EXPECT_EQ(daytime->currentDayType(), DayType::Sunset);
    EXPECT_TRUE(dial.inits.empty());
    EXPECT_TRUE(dial.times.empty());
    daytime->DEBUG_TimeSet(DayType::Night);  // still works under the lock
    EXPECT_EQ(daytime->currentDayType(), DayType::Night);
}

// Without a Sunset row there are no colours to move to, so the phase and its event change while
// the camera keeps its sky.
TEST_F(DaytimeScene, ADebugSetOfAPhaseTheTableLacksSetsOnlyThePhase) {
    Build({Row(DayType::Day, 40, kDaySky), Row(DayType::Night, 20, kNightSky)}, 10);
    Settle();
    events.clear();
    daytime->DEBUG_TimeSet(DayType::Sunset);
    EXPECT_EQ(daytime->currentDayType(), DayType::Sunset);
    EXPECT_EQ(events, std::vector<DayType>{DayType::Sunset});  // the event of the phase in force
    for (int i = 0; i < 40; ++i) rt.Step(0.1f);
    EXPECT_EQ(camera->backgroundColor(), kAuthoredSky);
}

// The durations add up to 0, which leaves no cycle to take a position in. The dial is then neither
// initialised nor set, even after three more intervals, and the log holds a line at Error level.
TEST_F(DaytimeScene, ATableWithoutDurationIsADataErrorAndNothingRuns) {
    // The capture is made before Build, so it also holds lines written while the scene loads.
    engine::LogCapture log;
    Build({Row(DayType::Day, 0, kDaySky), Row(DayType::Night, 0, kNightSky)}, 45);
    Settle();
    for (int i = 0; i < 3; ++i) rt.Step(15.01f);
    EXPECT_TRUE(dial.inits.empty());
    EXPECT_TRUE(dial.times.empty());
    EXPECT_TRUE(events.empty());
    bool reported = false;
    for (const auto& line : log.Lines())
        reported |= line.level == engine::LogLevel::Error && line.text.find("phase table") != std::string::npos;
    EXPECT_TRUE(reported);
}

// ---- lamps -------------------------------------------------------------------------------------------------

TEST_F(DaytimeScene, ALampOfAClosedIslandIgnoresEveryEventUntilItOpens) {
    // Minute 45 is night and island 2 is closed, so the Night event reaches a lamp that has to
    // stay dark.
    Build(kTable30_10_20, 45, false, DayType::Day, 2);
    Settle();
    ASSERT_EQ(daytime->currentDayType(), DayType::Night);
    EXPECT_FALSE(lamp->isActive);
    EXPECT_FALSE(lampLight->enabled());
    EXPECT_EQ(lampBody->material(), off);

    // Goes through the islands by reference, so the flag changes in the loaded record itself. The
    // callback then brings the lamp up to the phase in force without a new phase event.
    for (IslandData& island : loader->saveData_loaded->levelData_island)
        if (island.islandIndex == 2) island.isOpen = true;  // the player opens island 2
    daytime->LightObjectCallBack();
    for (int i = 0; i < 12; ++i) rt.Step(0.1f);
    EXPECT_TRUE(lamp->isActive);
    EXPECT_TRUE(lampLight->isActiveAndEnabled());
    EXPECT_EQ(lampBody->material(), on);
    EXPECT_FLOAT_EQ(lampLight->intensity(), 1.5f);
    EXPECT_EQ(lampLight->color(), lamp->color_night);
}

// The body takes the off material in the check's own frame, while the light is looked at after its
// 1 s fade: disabled, at intensity 0 and white again.
TEST_F(DaytimeScene, ALitLampGoesOutByDayAndAnOffLampKeepsItsMaterial) {
    Build(kTable30_10_20, 35, false, DayType::Day, 1);
    Settle();
    Settle();
    ASSERT_EQ(daytime->currentDayType(), DayType::Sunset);
    EXPECT_EQ(lampBody->material(), on);
    EXPECT_FLOAT_EQ(lampLight->intensity(), 0.8f);

    CheckAt(5);
    EXPECT_EQ(lampBody->material(), off);
    for (int i = 0; i < 12; ++i) rt.Step(0.1f);
    EXPECT_FALSE(lampLight->enabled());
    EXPECT_FLOAT_EQ(lampLight->intensity(), 0.0f);
    EXPECT_EQ(lampLight->color(), glm::vec4(1.0f));

    // The on material is put back by hand as a marker: if the lamp ran its switching-off again,
    // the off material would replace it.
    lampBody->SetMaterial(on);
    daytime->DEBUG_TimeSet(DayType::Day);  // the light is already off: nothing changes
    rt.Step(0.1f);
    EXPECT_EQ(lampBody->material(), on);
}

}  // namespace
