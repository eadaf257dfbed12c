/*
 * Forwards the action to the Admob_Reward instance, or drops it with a logged error.
 */
#include "ui/kit/RewardRequest.h"

#include <utility>

#include "ads/Admob_Reward.h"
#include "engine/log/Log.h"

void RequestReward(std::function<void()> action) {
    if (Admob_Reward* gate = Admob_Reward::Inst())
        gate->ShowRewardedAd(std::move(action));
    else
        engine::Log::Error("no reward gate in the scene");
}
