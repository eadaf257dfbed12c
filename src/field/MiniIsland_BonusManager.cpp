/*
 * Draws a bonus, shows it through the hooks and pays it out when a button is pressed. UIActivate
 * stores the type, index, callback and drawn amount as the open offer, and RewardGet later reads
 * those same fields, so what is paid is what was shown. The buff size is held apart as pending
 * until the grant, because the gates read the running value at their own time. BuffEndCall closes
 * the buff's life by setting that value back to zero and firing the event.
 */
#include "field/MiniIsland_BonusManager.h"

#include <string>

#include "core/DateStamp.h"
#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/format/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/random/Random.h"
#include "field/BallGeneratorManager.h"
#include "field/BonusHooks.h"
#include "field/FieldHooks.h"
#include "field/GateRateBuff.h"
#include "field/PlayRates.h"

namespace {

// Number and unit of an amount, joined without a space.
std::string AmountText(std::int64_t amount) {
    // Without the formatting hook the plain integer is shown.
    if (!FieldHooks::Get_CoinToString) return engine::FormatInteger(amount);
    const auto [number, unit] = FieldHooks::Get_CoinToString(amount);
    return number + unit;
}

void FlyIcons(const std::function<void(int)>& send) {
    if (send) send(10);
}

}  // namespace

void MiniIsland_BonusManager::OnCreate() {
    // The gates are given the running buff, not the pending one, so an offer that is merely open
    // does not change their rate.
    GateRateBuff::Bind([this] { return getBuffRate_gate_; }, &ev_buff_gateRateChange, Watch());
}

void MiniIsland_BonusManager::UIActivate(int _miniIslandIndex, MiniIslandBonusType _type,
                                         std::function<void()> _callback) {
    // Checked before any field changes, so a refused request leaves an earlier offer intact.
    // Drawing from an empty list would index past its end.
    if (_type == MiniIslandBonusType::Buff_GateRate && (buffRate_gate.empty() || buffTime.empty())) {
        engine::Log::Error("MiniIsland_BonusManager: no buff sizes or buff times to draw from");
        return;
    }
    // A new offer replaces the fields of one still open, and the earlier callback is dropped
    // without being run.
    EndCall_ToMiniIslandCont = std::move(_callback);
    currentState = BonusState::BonusUIActive;
    selectBonusType = _type;
    selectMiniIslandIndex = _miniIslandIndex;

    const float bonusRate = PlayRates::Read(PlayRates::param_bonusRewardRate, 1.0f);
    const BallGeneratorManager* generators = BallGeneratorManager::Inst();
    switch (_type) {
        case MiniIslandBonusType::Coin: {
            // With no generator manager the largest value counts as 0, and so does the coin bonus.
            const std::int64_t maxValue = generators ? generators->Get_MaxBallValue() : 0;
            const float r = engine::Random::Range(1.0f - randomRate, 1.0f + randomRate);
            // With getRate 30, a largest ball value of 1000, a spread of 1.25 and a bonus rate of
            // 1, the offer is 37500 coins.
            getCoin = CoinBonus(getRate, maxValue, r, bonusRate);
            if (BonusHooks::UIActivate_GetCoin) BonusHooks::UIActivate_GetCoin(AmountText(getCoin));
            break;
        }
        case MiniIslandBonusType::Gem: {
            const int n = generators ? generators->Get_ActivateGeneratorCount() : 0;
            // Both bounds move up by two per active generator. With the default bounds and three
            // generators the range is 13 to 21, so the draw gives 13 to 20.
            const int k = engine::Random::Range(minCount_gem + 2 * n, maxCount_gem + 2 * n);
            getGem = GemBonus(bonusRate, k);
            if (BonusHooks::UIActivate_GetGem) BonusHooks::UIActivate_GetGem(AmountText(getGem));
            break;
        }
        case MiniIslandBonusType::Buff_GateRate: {
            // The integer draw leaves out its upper bound, so size() is a valid limit. Size and
            // length are drawn independently, which allows every pairing of the two lists.
            const int i = engine::Random::Range(0, static_cast<int>(buffRate_gate.size()));
            const int j = engine::Random::Range(0, static_cast<int>(buffTime.size()));
            // Kept pending: the gates take it only when the buff is granted.
            pendingBuffRate_gate_ = buffRate_gate[static_cast<std::size_t>(i)];
            getBuffTime_ = buffTime[static_cast<std::size_t>(j)];
            if (BonusHooks::UIActivate_BuffGateRate) BonusHooks::UIActivate_BuffGateRate(pendingBuffRate_gate_, getBuffTime_);
            break;
        }
        case MiniIslandBonusType::Buff_BallValue:
            break;
    }
}

std::int64_t MiniIsland_BonusManager::CoinBonus(float _getRate, std::int64_t _maxBallValue, float _spread,
                                                float _bonusRewardRate) {
    // The product is formed in float, so very large amounts lose their low digits; the cast caps a
    // result beyond the 64-bit range.
    return engine::SaturateCast<std::int64_t>(_getRate * static_cast<float>(_maxBallValue) * _spread * _bonusRewardRate);
}

int MiniIsland_BonusManager::GemBonus(float _bonusRewardRate, int _count) {
    // A rate of 1.5 and a count of 13 give 19.5, paid as 19 gems.
    return engine::SaturateCast<int>(_bonusRewardRate * static_cast<float>(_count));
}

void MiniIsland_BonusManager::NormalBonusGet() { RewardGet(false); }

void MiniIsland_BonusManager::RewardBonusGet() { RewardGet(true); }

engine::Task<> MiniIsland_BonusManager::RewardGet(bool _isBonus) {
    // One grant per offer: a second button, or a second tap, finds the offer closed.
    if (currentState != BonusState::BonusUIActive) co_return;
    // Closed before anything is paid, so a call arriving during the payout already finds no open
    // offer.
    currentState = BonusState::Waiting;

    // A local copy keeps the callback alive even if the member is reassigned while it runs.
    const std::function<void()> endCall = EndCall_ToMiniIslandCont;
    GameWatcher* wallet = GameWatcher::Inst();
    switch (selectBonusType) {
        case MiniIslandBonusType::Coin: {
            // The bonus button turns 37500 into 187500; the multiplication saturates instead of
            // wrapping.
            const std::int64_t amount =
                _isBonus ? engine::SaturatingMul<std::int64_t>(getCoin, rewardRate) : getCoin;
            if (wallet)
                wallet->Set_Coin_ForceSave(amount, 1.0f);
            else
                engine::Log::Error("MiniIsland_BonusManager: no GameWatcher in the scene");
            if (endCall) endCall();
            FlyIcons(FieldHooks::Set_GetItemIcon_Coin);
            break;
        }
        case MiniIslandBonusType::Gem:
            if (wallet)
                wallet->Set_Gem(getGem, 1.0f);
            else
                engine::Log::Error("MiniIsland_BonusManager: no GameWatcher in the scene");
            if (endCall) endCall();
            FlyIcons(FieldHooks::Set_GetItemIcon_Gem);
            break;
        case MiniIslandBonusType::Buff_GateRate:
            // Must come before endCall, because the mini-island reads getBuffTime inside that
            // callback. A drawn length of 30 becomes 60.
            if (_isBonus) getBuffTime_ = engine::SaturatingMul(getBuffTime_, rewardRate_Time);
            if (endCall) endCall();
            // Set before the event fires, so a listener that reads the rate in its handler gets
            // the new value.
            getBuffRate_gate_ = pendingBuffRate_gate_;
            ev_buff_gateRateChange.Invoke();
            break;
        case MiniIslandBonusType::Buff_BallValue:
            break;
    }

    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) {
        engine::Log::Error("MiniIsland_BonusManager: no SaveLoader in the scene");
        co_return;
    }
    // This is the first await in the body; the payout and the callback above come before any
    // suspension.
    co_await loader->Save_MiniIslandGetDate(selectMiniIslandIndex, DateStamp::Now());
}

void MiniIsland_BonusManager::BuffEndCall(MiniIslandBonusType _endBuffType) {
    if (_endBuffType != MiniIslandBonusType::Buff_GateRate) return;
    // Cleared before the event, so listeners read zero.
    getBuffRate_gate_ = 0;
    ev_buff_gateRateChange.Invoke();
}
