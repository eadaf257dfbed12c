/*
 * Holds one reward action from the request until the next OnFrame, which runs it and then resets
 * the interstitial gate's cooldown. The rewarded ad loaded at the start plays no part in the
 * grant.
 */
#include "ads/Admob_Reward.h"

#include "ads/AdLoadReport.h"
#include "ads/Admob_Interstitial.h"
#include "engine/ads/AdLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"

void Admob_Reward::ShowRewardedAd(std::function<void()> action) {
    rewardAction = std::move(action);
    isRewardGet = true;
}

void Admob_Reward::OnFirstFrame() {
    engine::Ref<Admob_Reward> self(this);
    engine::AdLoader::Current().LoadRewardedAd(rewardedAdUnit, engine::AdRequest{}, [self](const engine::AdLoadResult& r) {
        auto ad = ReportAdLoad(r, "Rewarded ad failed to load an ad with error : ", "Rewarded ad loaded with response : ");
        if (Admob_Reward* gate = self.get(); gate && ad) gate->rewardedAd = std::move(ad);
    });
}

void Admob_Reward::OnFrame() {
    if (!isRewardGet) return;
    // Cleared before the action runs, so a request made inside it sets the flag again and
    // survives.
    isRewardGet = false;
    // Taken out before it runs: an action that itself asks for a reward queues that one for the next step.
    std::function<void()> action = std::move(rewardAction);
    // A moved-from function has no guaranteed value, so it is emptied explicitly.
    rewardAction = nullptr;
    if (action) action();
    // The cooldown restarts even when the queued action was empty.
    if (Admob_Interstitial* interstitial = Admob_Interstitial::Inst())
        interstitial->FlagReset_FromRewardADWatch();
    else
        engine::Log::Error("reward gate: no interstitial gate in the scene");
}
