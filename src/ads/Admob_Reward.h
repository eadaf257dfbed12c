#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/LoadedAd.h"
#include "engine/scene/Manager.h"

// The reward gate: a caller hands it the action that grants an offered reward; the gate runs it once at its
// next every-frame step (never inside the request) and restarts the interstitial cooldown. A second request
// before that step replaces the first. The reward is granted without showing an ad.
class Admob_Reward : public engine::Manager<Admob_Reward> {
public:
    // Placeholder setting; never logged.
    static constexpr std::string_view kDefaultRewardedAdUnit = "ads-unit-placeholder/rewarded";

    // A reward action waits for the next step.
    bool isRewardGet = false;
    // The waiting action.
    std::function<void()> rewardAction;
    std::string rewardedAdUnit{kDefaultRewardedAdUnit};
    // The loaded ad, kept and never shown.
    std::shared_ptr<engine::LoadedAd> rewardedAd;

    // Queues `action` for the next step.
    void ShowRewardedAd(std::function<void()> action);

    // Asks the ads service for one rewarded ad and logs the outcome.
    void OnFirstFrame() override;
    // Runs the waiting action, then restarts the interstitial cooldown.
    void OnFrame() override;
};
