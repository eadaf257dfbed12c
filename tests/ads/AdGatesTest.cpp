/*
 * Tests the interstitial and reward gates frame by frame, with a fake ad loader that answers at
 * once. Build makes a fresh scene, Step advances it, and the tests read the gates' public state in
 * between. Two rules carry most cases: a requested reward waits for the reward gate's own step,
 * and granting it sets the interstitial cooldown back to zero. The last two tests put the default
 * loader in place of the fake.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "engine/ads/AdLoader.h"
#include "engine/ads/DesktopAdLoader.h"
#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include "FakeAdLoader.h"

namespace {

// Asks the reward gate for rewards from its own every-frame step (a component placed before or after the gate).
class Requester : public engine::Component {
public:
    std::function<void()> onFrame;
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

// A scene with the two gates on one object, interstitial first, and an optional requester around them.
class AdGatesTest : public ::testing::Test {
protected:
    // Objects created earlier step earlier, so requesterFirst decides on which side of the gates
    // the requester runs. The raw pointers set here belong to the scene and hold until the next
    // Build.
    void Build(int duration = 10, bool withInterstitial = true, bool requesterFirst = false) {
        runtime.reset();  // one runtime at a time
        runtime = std::make_unique<engine::Runtime>();
        runtime->LoadScene([&](engine::Scene& scene) {
            if (requesterFirst) requester = &scene.CreateObject("Before").AddComponent<Requester>();
            engine::SceneObject& managers = scene.CreateObject("Managers");
            if (withInterstitial) {
                interstitial = &managers.AddComponent<Admob_Interstitial>();
                interstitial->duration = duration;
            }
            reward = &managers.AddComponent<Admob_Reward>();
            if (!requesterFirst) requester = &scene.CreateObject("After").AddComponent<Requester>();
        });
    }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(dt);
    }

    // Declared before the runtime and so destroyed after it: the gates are gone before the fake is
    // uninstalled.
    FakeAdLoader::Installed ads;
    std::unique_ptr<engine::Runtime> runtime;
    Admob_Interstitial* interstitial = nullptr;
    Admob_Reward* reward = nullptr;
    Requester* requester = nullptr;
};

}  // namespace

TEST_F(AdGatesTest, ARewardActionRunsOnceAtTheGatesNextStepNeverInsideTheRequest) {
    Build();
    Step(0.1f);
    int runs = 0;
    // The request stores the action and raises isRewardGet; the zero count below shows that
    // nothing ran inside the call.
    reward->ShowRewardedAd([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(reward->isRewardGet);
    Step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(reward->isRewardGet);
    EXPECT_FALSE(reward->rewardAction);
    // Three more frames show that the action was dropped after its run and does not repeat.
    Step(0.1f, 3);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdGatesTest, OfTwoRequestsBeforeAStepOnlyTheSecondRuns) {
    Build();
    Step(0.1f);
    std::vector<int> ran;
    reward->ShowRewardedAd([&] { ran.push_back(1); });
    reward->ShowRewardedAd([&] { ran.push_back(2); });
    // Two steps, so that a first action kept in a queue, instead of being replaced, would show up
    // in the second.
    Step(0.1f, 2);
    EXPECT_EQ(ran, std::vector<int>{2});
}

// Holds only if the gate empties its slot before it runs the action; emptying it afterwards would
// erase the request made inside.
TEST_F(AdGatesTest, AnActionThatAsksForARewardQueuesItForTheNextStep) {
    Build();
    Step(0.1f);
    std::vector<int> ran;
    reward->ShowRewardedAd([&] {
        ran.push_back(1);
        reward->ShowRewardedAd([&] { ran.push_back(2); });
    });
    Step(0.1f);
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_TRUE(reward->isRewardGet);
    Step(0.1f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(reward->isRewardGet);
}

TEST_F(AdGatesTest, ARequestRunsInItsOwnFrameOnlyWhenTheGatesStepComesAfterIt) {
    struct Case {
        bool requesterFirst;
        int runsInRequestFrame;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.requesterFirst ? "requester before the gate" : "requester after the gate");
        Build(10, true, c.requesterFirst);
        Step(0.1f);
        int runs = 0;
        requester->onFrame = [&] {
            reward->ShowRewardedAd([&] { ++runs; });
            requester->onFrame = nullptr;
        };
        Step(0.1f);
        EXPECT_EQ(runs, c.runsInRequestFrame);
        // This step brings the late case from 0 to 1 and shows that the early one stays at 1.
        Step(0.1f);
        EXPECT_EQ(runs, 1);
    }
}

// Depends on the interstitial being the first component: in the granting frame it counts before
// the reward gate resets it, so the timer ends at 0 and not at 0.3.
TEST_F(AdGatesTest, AGrantRestartsTheInterstitialCooldownReadyOrNot) {
    Build(1);
    Step(0.3f, 2);  // counting: 0.6 s
    ASSERT_FALSE(interstitial->isReady());
    reward->ShowRewardedAd([] {});
    Step(0.3f);  // counted to 0.9 s, then the grant resets it
    EXPECT_FALSE(interstitial->isReady());
    EXPECT_FLOAT_EQ(interstitial->timer, 0.0f);

    Step(0.3f, 4);  // 1.2 s > 1: ready
    ASSERT_TRUE(interstitial->isReady());
    reward->ShowRewardedAd([] {});
    // The gate is ready here, so this grant has to take the readiness away as well as hold the
    // timer at 0.
    Step(0.3f);
    EXPECT_FALSE(interstitial->isReady());
    EXPECT_FLOAT_EQ(interstitial->timer, 0.0f);
}

TEST_F(AdGatesTest, WithoutAnInterstitialGateAGrantStillRunsAndWritesAnErrorLine) {
    Build(10, false);
    Step(0.1f);
    // Opened after the first step, so the lines of the ad load stay out of the count.
    engine::LogCapture log;
    int runs = 0;
    reward->ShowRewardedAd([&] { ++runs; });
    Step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("no interstitial gate"));
}

TEST_F(AdGatesTest, ShowAdRunsItsCallbackAtOnceAndLeavesTheCooldownAlone) {
    Build(1);
    Step(0.25f);
    int runs = 0;
    interstitial->ShowAd([&] { ++runs; });  // not ready yet
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(interstitial->isReady());
    EXPECT_FLOAT_EQ(interstitial->timer, 0.25f);
    EXPECT_FALSE(interstitial->ADEndCallBack);

    // Goes on from 0.25 s: three frames reach exactly 1.0, which is not past the duration, and the
    // fourth reaches 1.25.
    Step(0.25f, 4);
    ASSERT_TRUE(interstitial->isReady());
    interstitial->ShowAd([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(interstitial->isReady());  // stays ready until a reward grant
    // Two more seconds, twice the duration, neither end the readiness nor start a new count that
    // would.
    Step(0.25f, 8);
    EXPECT_TRUE(interstitial->isReady());

    interstitial->ShowAd(nullptr);  // nothing to run
    EXPECT_TRUE(interstitial->isReady());
}

// The inner ShowAd uses the same ADEndCallBack slot while the outer callback still runs, so the
// gate must take a callback out of the slot before running it. The order 1, 2, 3 shows that the
// inner one finishes inside the outer.
TEST_F(AdGatesTest, ACallbackMayHandTheGateAnotherOne) {
    Build();
    std::vector<int> ran;
    interstitial->ShowAd([&] {
        ran.push_back(1);
        interstitial->ShowAd([&] { ran.push_back(2); });
        ran.push_back(3);
    });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(interstitial->ADEndCallBack);
}

TEST_F(AdGatesTest, TheCooldownIsStrictlyPastItsDurationOnScaledTime) {
    struct Case {
        const char* name;
        int duration;
        float timeScale;
        float delta;
        int framesNotReady;  // frames still counting; ready on the next one
    };
    // The timer gains delta times the time scale each frame. At scale 1, four frames of 0.25 give
    // exactly 1.0, and the fifth gives 1.25 and is ready; at scale 2, two frames give 1.0 and the
    // third 1.5. Quarters add up exactly in a float, so the boundary is met without rounding.
    const Case cases[] = {
        {"duration 0: ready on the first frame with time", 0, 1.0f, 0.1f, 0},
        {"exactly the duration is not past it", 1, 1.0f, 0.25f, 4},
        {"double game speed halves it in real time", 1, 2.0f, 0.25f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.duration);
        engine::Time::SetTimeScale(c.timeScale);
        for (int i = 0; i < c.framesNotReady; ++i) {
            Step(c.delta);
            EXPECT_FALSE(interstitial->isReady()) << "frame " << i;
        }
        Step(c.delta);
        EXPECT_TRUE(interstitial->isReady());
        // Becoming ready also puts the timer back to 0, so readiness cannot be read from the
        // timer.
        EXPECT_FLOAT_EQ(interstitial->timer, 0.0f);
        // The scale is set through a static call and not on the scene, so it is put back before
        // the next case.
        engine::Time::SetTimeScale(1.0f);
    }
}

// At scale 0 the timer stays at 0, and 0 is not past 0; the first frame that adds time, 0.1 s, is
// enough.
TEST_F(AdGatesTest, WithDurationZeroAFrameWithoutTimeIsNotReady) {
    Build(0);
    engine::Time::SetTimeScale(0.0f);
    Step(0.1f);
    EXPECT_FALSE(interstitial->isReady());
    engine::Time::SetTimeScale(1.0f);
    Step(0.1f);
    EXPECT_TRUE(interstitial->isReady());
}

TEST_F(AdGatesTest, EachGateLoadsOneAdOfItsKindOnItsFirstFrame) {
    // Set before the load, because the gates log this text when the ad arrives.
    ads->interstitialResult.ad->responseInfo = "interstitial-response";
    ads->rewardedResult.ad->responseInfo = "rewarded-response";
    engine::LogCapture log;
    Build();
    // Building the scene asks for nothing; the loads come with the first step.
    EXPECT_TRUE(ads->loads.empty());
    Step(0.1f);
    // Stops the test before the list is indexed. The order follows the components: interstitial at
    // 0, rewarded at 1.
    ASSERT_EQ(ads->loads.size(), 2u);
    EXPECT_FALSE(ads->loads[0].rewarded);
    EXPECT_EQ(ads->loads[0].adUnit, Admob_Interstitial::kDefaultInterstitialAdUnit);
    EXPECT_EQ(ads->loads[0].request.keywords, std::vector<std::string>{std::string(Admob_Interstitial::kDefaultRequestKeyword)});
    EXPECT_TRUE(ads->loads[1].rewarded);
    EXPECT_EQ(ads->loads[1].adUnit, Admob_Reward::kDefaultRewardedAdUnit);
    EXPECT_TRUE(ads->loads[1].request.keywords.empty());

    EXPECT_TRUE(log.Contains("Interstitial ad loaded with response : interstitial-response"));
    EXPECT_TRUE(log.Contains("Rewarded ad loaded with response : rewarded-response"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The fake hands out the very ad it holds, so comparing the pointers shows that the gate kept
    // that one.
    EXPECT_EQ(interstitial->interstitialAd, ads->interstitialResult.ad);
    EXPECT_EQ(reward->rewardedAd, ads->rewardedResult.ad);
    Step(0.1f, 3);
    EXPECT_EQ(ads->loads.size(), 2u);
}

TEST_F(AdGatesTest, AFailedLoadWritesTheErrorLineAndKeepsNoAd) {
    struct Case {
        const char* name;
        engine::AdLoadResult result;
        const char* errorText;
    };
    // A load succeeds only with an ad and no error: the second case fails without any text to
    // print, and in the third the error outweighs the ad that came with it.
    const Case cases[] = {
        {"an error", {nullptr, "network down"}, "network down"},
        {"no ad and no error", {nullptr, std::nullopt}, ""},
        {"an ad with an error", {std::make_shared<engine::LoadedAd>(), "late"}, "late"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->interstitialResult = c.result;
        ads->rewardedResult = c.result;
        engine::LogCapture log;
        // Each case needs new gates, since a gate loads on its first frame and not again.
        Build();
        Step(0.1f);
        // The indexing below needs both lines; the interstitial's comes first because its gate
        // steps first.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 2);
        EXPECT_EQ(log.Lines()[0].text, std::string("interstitial ad failed to load an ad with error : ") + c.errorText);
        EXPECT_EQ(log.Lines()[1].text, std::string("Rewarded ad failed to load an ad with error : ") + c.errorText);
        EXPECT_FALSE(interstitial->interstitialAd);
        EXPECT_FALSE(reward->rewardedAd);
    }
}

TEST(DesktopAdLoaderTest, LoadsReportNoAdAndNeverNameTheAdUnit) {
    // Installing null brings the desktop loader back, whatever an earlier test had installed.
    engine::AdLoader::Install(nullptr);
    engine::LogCapture log;
    std::vector<engine::AdLoadResult> results;
    engine::AdLoader::Current().LoadInterstitialAd("secret-unit-1", {{"kw"}}, [&](const auto& r) { results.push_back(r); });
    engine::AdLoader::Current().LoadRewardedAd("secret-unit-2", {}, [&](const auto& r) { results.push_back(r); });
    // No frame is stepped here, so both answers must arrive within the load calls themselves.
    ASSERT_EQ(results.size(), 2u);
    for (const auto& r : results) {
        EXPECT_FALSE(r.ad);
        EXPECT_EQ(r.error, std::string(engine::DesktopAdLoader::kNoService));
    }
    EXPECT_FALSE(log.Contains("secret-unit"));
}

TEST(DesktopAdLoaderTest, TheGatesLogTheFailureWithoutTheirAdUnits) {
    engine::AdLoader::Install(nullptr);
    engine::LogCapture log;
    engine::Runtime runtime;
    runtime.LoadScene([](engine::Scene& scene) {
        engine::SceneObject& managers = scene.CreateObject("Managers");
        managers.AddComponent<Admob_Interstitial>();
        managers.AddComponent<Admob_Reward>();
    });
    // One frame is enough, as both gates load on their first.
    runtime.Step(0.1f);
    EXPECT_TRUE(log.Contains(std::string("Rewarded ad failed to load an ad with error : ") +
                             engine::DesktopAdLoader::kNoService));
    EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : "));
    EXPECT_FALSE(log.Contains("ads-unit-placeholder"));
}
