/*
 * Checks two scene components through a real Runtime: one that sets the frame pacing on its first
 * frame, and one that hides its object when that object is meant for the other platform. The
 * components act on engine-wide time settings and on the object's active flag, which the tests
 * read back.
 */
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "core/PlatformChecker.h"
#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

using engine::Runtime;
using engine::Scene;
using engine::SceneObject;

TEST(GameSetting, FirstFrameSetsFortyFiveFramesWithoutVerticalSync) {
    Runtime rt;
    rt.LoadScene([](Scene& scene) { scene.CreateObject("GameSetting").AddComponent<GameSetting>(); });
    // Starts from 1 so that the 0 below can only come from the frame that follows.
    engine::Time::SetVSyncCount(1);
    rt.Step(1.0f / 60.0f);
    EXPECT_EQ(engine::Time::vSyncCount(), 0);
    EXPECT_EQ(engine::Time::targetFrameRate(), 45);
}

TEST(PlatformChecker, HidesObjectsOfTheOtherPlatformUnlessDebugIsOn) {
    struct Case {
        bool debugOn;
        ActivatePlatForm platform;
        bool visible;
    };
    const Case cases[] = {
        {false, ActivatePlatForm::Android, true},
        {false, ActivatePlatForm::iOS, false},
        {true, ActivatePlatForm::iOS, true},
        {true, ActivatePlatForm::Android, true},
    };
    for (const auto& c : cases) {
        // Doubling the platform leaves room for the debug flag, so each row gets its own number in
        // a failure message.
        SCOPED_TRACE(static_cast<int>(c.platform) * 2 + c.debugOn);
        Runtime rt;
        SceneObject* marked = nullptr;
        rt.LoadScene([&](Scene& scene) {
            marked = &scene.CreateObject("Marked");
            auto& checker = marked->AddComponent<PlatformChecker>();
            checker.DEBUG_ON = c.debugOn;
            checker.activePlatformType = c.platform;
        });
        EXPECT_EQ(marked->activeSelf(), c.visible);  // from creation, before the first frame
        rt.Step(1.0f / 45.0f);
        EXPECT_EQ(marked->activeSelf(), c.visible);
    }
}
