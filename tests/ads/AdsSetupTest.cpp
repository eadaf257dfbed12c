// The ads service's start-up, the bottom banner and the attribution connects, against recording fakes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Admob_Banner.h"
#include "ads/Admob_Initialize.h"
#include "ads/TenjinManager.h"
#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

#include "FakeAdsService.h"
#include "FakeAttributionService.h"

namespace {

constexpr float kFrame = 1.0f / 45.0f;

std::vector<std::string> Texts(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines()) out.push_back(line.text);
    return out;
}

// The fixture keeps the fakes, the log and the runtime together for one test. Members are
// destroyed in reverse order, so the runtime, declared last, takes its scene down while the fakes
// and the log capture still exist.
class AdsSetupTest : public ::testing::Test {
protected:
    template <typename T>
    T& Build(const std::function<void(T&)>& set = nullptr) {
        // Assigning the new runtime straight away would construct it while the old one was still
        // alive; the reset ends the old one first. References returned by an earlier Build are
        // dead from here on.
        runtime.reset();  // one runtime at a time
        runtime = std::make_unique<engine::Runtime>();
        T* made = nullptr;
        runtime->LoadScene([&](engine::Scene& scene) {
            made = &scene.CreateObject("Ads").AddComponent<T>();
            // The fields are set while the scene is being built, before the first Step, so
            // start-up code that runs on the first frame already sees them.
            if (set) set(*made);
        });
        return *made;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
    }

    FakeAdsService::Installed ads;
    FakeAttributionService::Installed attribution;
    engine::LogCapture log;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(AdsSetupTest, TheServiceStartsOnceOnTheFirstFrame) {
    Build<Admob_Initialize>();
    EXPECT_EQ(ads->initializeCalls, 0);
    Step(10);
    EXPECT_EQ(ads->initializeCalls, 1);
}

TEST_F(AdsSetupTest, BannerStartWritesItsLinesAndLoadsOnceAtTheBottom) {
    struct Case {
        const char* what;
        bool canCreate;
        std::vector<std::string> lines;
        int creates, loads;
    };
    const Case cases[] = {
        {"a banner is made", true, {"Creating banner view", "Loading banner ad."}, 1, 1},
        // Without a view LoadAd and CreateBannerView must not ask each other again and again.
        {"the service cannot make one", false, {"Creating banner view"}, 1, 0},
    };
    for (const Case& c : cases) {
        ads->canCreateBanner = c.canCreate;
        ads->createCalls = 0;
        // The fakes outlive each case, so their records are emptied here; otherwise banners.at(0)
        // below could be the banner of an earlier case.
        ads->banners.clear();
        log.Clear();
        Admob_Banner& banner = Build<Admob_Banner>([](Admob_Banner& b) {
            b.bannerAdUnit = "unit-123";
            b.requestKeyword = "word";
        });
        // One frame would be enough for the start; thirty give a repeated create or load the time
        // to show in the counts.
        Step(30);
        EXPECT_EQ(Texts(log), c.lines) << c.what;
        EXPECT_EQ(ads->createCalls, c.creates) << c.what;
        EXPECT_EQ(ads->LoadCount(), c.loads) << c.what;
        EXPECT_EQ(banner._bannerView != nullptr, c.canCreate) << c.what;
        if (!c.canCreate) continue;
        const auto& made = *ads->banners.at(0);
        EXPECT_EQ(made.adUnit, "unit-123");
        EXPECT_EQ(made.position, engine::BannerView::Position::Bottom);
        EXPECT_EQ(made.size, engine::BannerView::Size::Standard);
        EXPECT_EQ(made.loads.at(0).keywords, std::vector<std::string>{"word"});
    }
}

TEST_F(AdsSetupTest, MakingTheBannerAgainReplacesTheOneHeld) {
    Admob_Banner& banner = Build<Admob_Banner>();
    Step();
    banner.CreateBannerView();
    // The replaced banner stays in the fake's list, so index 0 is the one from the first frame and
    // index 1 the one made by hand. The new one has been loaded as well, without a call to LoadAd
    // here.
    ASSERT_EQ(ads->banners.size(), 2u);
    EXPECT_TRUE(ads->banners[0]->destroyed);
    EXPECT_FALSE(ads->banners[1]->destroyed);
    EXPECT_EQ(ads->banners[1]->loads.size(), 1u);
    EXPECT_EQ(banner._bannerView, ads->banners[1]);
}

TEST_F(AdsSetupTest, LoadWithoutABannerMakesOneAndLoadsItOnce) {
    Admob_Banner& banner = Build<Admob_Banner>();
    // No banner is held yet, so LoadAd has to go through creation first; one load in total shows
    // that the two calls don't each add their own.
    banner.LoadAd();  // before its first frame
    EXPECT_EQ(ads->createCalls, 1);
    EXPECT_EQ(ads->LoadCount(), 1);
}

TEST_F(AdsSetupTest, AttributionConnectsOnTheFirstFrameAndOnEveryResume) {
    struct Case {
        const char* what;
        std::vector<bool> pauses;  // delivered after the first frame
        int connects;
    };
    // The expected count is one for the start plus one for each false in the list: three returns
    // give 1 + 3 = 4. A true alone adds nothing.
    const Case cases[] = {
        {"start only", {}, 1},
        {"to the background only", {true}, 1},
        {"one return", {true, false}, 2},
        {"three returns", {true, false, true, false, true, false}, 4},
    };
    for (const Case& c : cases) {
        attribution->calls.clear();
        Build<TenjinManager>();
        Step();
        for (bool paused : c.pauses) {
            runtime->SetApplicationPaused(paused);
            Step();
        }
        EXPECT_EQ(attribution->Connects(), c.connects) << c.what;
        // Every connect asks for the instance again, with the same key.
        std::vector<std::string> expected;
        // Each connect leaves two entries, instance then connect, so one return gives four entries
        // in all. Comparing the whole list also catches a wrong order.
        for (int i = 0; i < c.connects; ++i) {
            expected.push_back("instance " + std::string(TenjinManager::kDefaultSdkKey));
            expected.push_back("connect " + std::string(TenjinManager::kDefaultSdkKey));
        }
        EXPECT_EQ(attribution->calls, expected) << c.what;
    }
}

TEST_F(AdsSetupTest, TheSceneKeyIsPassedOnAsItIsAndNeverLogged) {
    for (const std::string key : {"app-key-1", ""}) {
        attribution->calls.clear();
        log.Clear();
        TenjinManager& tenjin = Build<TenjinManager>([&](TenjinManager& t) {
            t.SDK_KEY = key;
            // A different value here makes a mix-up visible: the selected key must come from
            // SDK_KEY.
            t.SDK_KEY_iOS = "other-key";
        });
        Step();
        EXPECT_EQ(tenjin.select_SDK_KEY, key);
        EXPECT_EQ(attribution->calls, (std::vector<std::string>{"instance " + key, "connect " + key}));
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(AdsSetupTest, ConnectIosConnectsTheKeptInstanceOnlyWithThree) {
    TenjinManager& tenjin = Build<TenjinManager>();
    tenjin.connectIOS(3);  // before any connect: nothing kept, nothing happens
    EXPECT_TRUE(attribution->calls.empty());
    Step();
    ASSERT_EQ(attribution->Connects(), 1);
    tenjin.connectIOS(2);
    tenjin.connectIOS(0);
    EXPECT_EQ(attribution->Connects(), 1);
    // Start-up left one instance and one connect entry; this call adds a connect alone, which
    // gives the three entries below. Asking for the instance again would make four.
    tenjin.connectIOS(3);
    EXPECT_EQ(attribution->Connects(), 2);
    EXPECT_EQ(attribution->calls.size(), 3u);  // the kept instance, not a new one
}

}  // namespace
