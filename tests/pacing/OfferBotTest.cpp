// The pacing tool's offer player on the real main scene: an offer still running when the run ends is measured
// over the part that ran, and the start after the absence leaves that figure alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameWatcher.h"
#include "pacing/EnhanceBuyBot.h"
#include "pacing/OfferBot.h"
#include "scene/SceneTestKit.h"

namespace {

void StartGame(engine::Runtime& runtime) {
    runtime.SetWaitForWorkers(true);
    runtime.LoadScene([](engine::Scene& scene) {
        scene::BuildMainScene(scene);
        EnhanceBuyBot::EnsureMenu(scene);
    });
}

TEST(OfferBotTest, AnOfferCutShortByTheEndOfTheRunIsMeasuredOverThePartThatRan) {
    scenetest::TempStore store;
    engine::Random::Seed(20240101);
    EnhanceBuyBot buyer;
    OfferBot bot;
    const std::function<std::int64_t()> earned = [&buyer] {
        const GameWatcher* wallet = GameWatcher::Inst();
        return (wallet ? wallet->coin() : 0) + buyer.spent();
    };
    bot.earned = earned;
    double claimedAt = -1.0, ranSeconds = 0.0;
    std::int64_t earnedAtClaim = 0;
    {
        engine::Runtime runtime;
        StartGame(runtime);
        auto step = [&] {
            bot.Step();
            if (claimedAt < 0.0 && !bot.claims().empty()) {
                claimedAt = engine::Time::time();
                earnedAtClaim = earned();
            }
        };
        for (int tries = 0; claimedAt < 0.0 && tries < 60; ++tries) buyer.Play(runtime, 10.0, 1.0f / 45.0f, step);
        ASSERT_GE(claimedAt, 0.0) << "no offer within 10 minutes";
        buyer.Play(runtime, 5.0, 1.0f / 45.0f, step);  // the run ends while the offer runs
        ranSeconds = engine::Time::time() - claimedAt;
        ASSERT_LT(ranSeconds, bot.claims()[0].lifeTime);
        const double perMinute = static_cast<double>(earned() - earnedAtClaim) * 60.0 / ranSeconds;
        bot.EndRun();
        const OfferBot::Claim& cut = bot.claims()[0];
        EXPECT_TRUE(cut.cutShort);
        EXPECT_FALSE(cut.ended);
        EXPECT_DOUBLE_EQ(cut.ranSeconds, ranSeconds);
        EXPECT_DOUBLE_EQ(cut.perMinuteDuring, perMinute);
        EXPECT_GT(cut.perMinuteDuring, 0.0);
    }
    const OfferBot::Claim before = bot.claims()[0];
    {
        // The start after the absence: a new scene, its time from 0.
        engine::Runtime runtime;
        StartGame(runtime);
        for (int i = 0; i < 90; ++i) {
            runtime.Step(1.0f / 45.0f);
            engine::StoreWriter::WaitUntilIdle();
            bot.Step();
        }
    }
    ASSERT_EQ(bot.claims().size(), 1u);
    EXPECT_DOUBLE_EQ(bot.claims()[0].perMinuteDuring, before.perMinuteDuring);
    EXPECT_TRUE(bot.claims()[0].cutShort);
    const std::string measured = "/min in the " + std::to_string(std::lround(ranSeconds)) + " s it ran before the run ended";
    EXPECT_NE(bot.Timeline().find(measured), std::string::npos) << bot.Timeline();
}

}  // namespace
