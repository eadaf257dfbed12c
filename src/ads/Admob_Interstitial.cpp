/*
 * Runs each caller's callback immediately, while OnFrame separately counts a cooldown towards
 * isReady. ShowAd does not consult that flag; callers read it themselves.
 */
#include "ads/Admob_Interstitial.h"

#include "ads/AdLoadReport.h"
#include "engine/ads/AdLoader.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

void Admob_Interstitial::ShowAd(std::function<void()> callback) {
    ADEndCallBack = std::move(callback);
    if (ADEndCallBack) {
        // A copy runs: the callback may itself hand the gate a new one.
        const std::function<void()> run = ADEndCallBack;
        run();
    }
    // A nested ShowAd has already run its own callback by now, so clearing loses nothing.
    ADEndCallBack = nullptr;
}

void Admob_Interstitial::FlagReset_FromRewardADWatch() {
    isReady_ = false;
    timer = 0.0f;
}

void Admob_Interstitial::OnFirstFrame() {
    engine::AdRequest request;
    request.keywords.push_back(requestKeyword);
    engine::Ref<Admob_Interstitial> self(this);
    // The result may arrive after this component is gone; the Ref then yields null and the ad is
    // dropped.
    engine::AdLoader::Current().LoadInterstitialAd(interstitialAdUnit, request, [self](const engine::AdLoadResult& r) {
        auto ad = ReportAdLoad(r, "interstitial ad failed to load an ad with error : ",
                               "Interstitial ad loaded with response : ");
        if (Admob_Interstitial* gate = self.get(); gate && ad) gate->interstitialAd = std::move(ad);
    });
}

void Admob_Interstitial::OnFrame() {
    if (isReady_) return;
    timer += engine::Time::deltaTime();
    // With a duration of 2 and frames of 0.5 s, the fourth frame reaches exactly 2.0 and still
    // waits; the fifth opens the gate.
    if (timer > static_cast<float>(duration)) {
        isReady_ = true;
        timer = 0.0f;
    }
}
