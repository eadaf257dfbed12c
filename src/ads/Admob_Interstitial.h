#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/LoadedAd.h"
#include "engine/scene/Manager.h"

// The interstitial gate: ShowAd completes its callback at once, and a cooldown on scaled time tells callers
// (isReady) when to take the interstitial path. Only a reward grant restarts the cooldown.
class Admob_Interstitial : public engine::Manager<Admob_Interstitial> {
public:
    // Placeholder setting; never logged.
    static constexpr std::string_view kDefaultInterstitialAdUnit = "ads-unit-placeholder/interstitial";
    // The request keyword of the interstitial load (a setting).
    static constexpr std::string_view kDefaultRequestKeyword = "ballisles-placeholder";

    // Cooldown length in seconds, set in the scene.
    std::int32_t duration = 0;
    // Cooldown time counted so far.
    float timer = 0.0f;
    bool isReady() const { return isReady_; }
    // The callback of the request being served.
    std::function<void()> ADEndCallBack;
    std::string interstitialAdUnit{kDefaultInterstitialAdUnit};
    std::string requestKeyword{kDefaultRequestKeyword};
    // The loaded ad, kept and never shown.
    std::shared_ptr<engine::LoadedAd> interstitialAd;

    // Runs `callback` at once, ready or not; the cooldown is left as it is.
    void ShowAd(std::function<void()> callback);
    // A reward was granted: the cooldown counts again from 0.
    void FlagReset_FromRewardADWatch();

    // Asks the ads service for one interstitial ad and logs the outcome.
    void OnFirstFrame() override;
    // Counts the cooldown until it runs out (strictly past `duration`).
    void OnFrame() override;

private:
    bool isReady_ = false;
};
