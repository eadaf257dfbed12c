#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Manager.h"
#include "engine/task/Task.h"
#include "field/MiniIslandBonusType.h"

// The one place where a mini-island bonus is drawn, offered and granted: a tapped ready mini-island asks
// for an offer, the popup opens with the drawn amount, and one of its buttons grants it (coins, gems, or
// the gate-rate buff), calls the mini-island back and saves its reward date. Also owns the gate-rate buff
// that the gates read. One grant per offer: a grant happens only while an offer is open, and closes it.
class MiniIsland_BonusManager : public engine::Manager<MiniIsland_BonusManager> {
public:
    enum class BonusState { SettingNow = 0, Waiting = 1, BonusUIActive = 2 };

    // Coin bonus in units of the largest ball value, and its random spread.
    float getRate = 30.0f;
    float randomRate = 0.25f;
    // Gem count bounds (the upper one excluded) before the generator term.
    int minCount_gem = 7;
    int maxCount_gem = 15;
    // Candidate buff sizes in percent points and lengths in seconds.
    std::vector<int> buffRate_gate;
    std::vector<int> buffTime;

    MiniIslandBonusType selectBonusType = MiniIslandBonusType::Coin;
    int selectMiniIslandIndex = 0;
    std::int64_t getCoin = 0;
    int getGem = 0;
    // The running gate-rate buff in percent points (0: none).
    int getBuffRate_gate() const { return getBuffRate_gate_; }
    // The buff length of the offer in seconds (doubled by a bonus grant).
    int getBuffTime() const { return getBuffTime_; }
    // The buff size drawn for the open offer; it becomes getBuffRate_gate only at the grant.
    int pendingBuffRate_gate() const { return pendingBuffRate_gate_; }

    const int rewardRate = 5;       // coin factor of the bonus button
    const int rewardRate_Time = 2;  // buff-time factor of the bonus button
    BonusState currentState = BonusState::SettingNow;
    std::function<void()> EndCall_ToMiniIslandCont;
    // Fired when the gate-rate buff starts or ends.
    engine::Event<> ev_buff_gateRateChange;

    // Draws the bonus of `_type`, keeps the mini-island's callback and opens the popup.
    void UIActivate(int _miniIslandIndex, MiniIslandBonusType _type, std::function<void()> _callback);
    // The popup's normal button (directly or through the interstitial gate) and its bonus button (through
    // the reward gate); each starts RewardGet without awaiting it.
    void NormalBonusGet();
    void RewardBonusGet();
    engine::Task<> RewardGet(bool _isBonus);
    // For Buff_GateRate: the buff is 0 again and the event fires; other types do nothing.
    void BuffEndCall(MiniIslandBonusType _endBuffType);

    // ((getRate x largest ball value) x spread draw) x bonus reward rate in single precision, truncated.
    static std::int64_t CoinBonus(float _getRate, std::int64_t _maxBallValue, float _spread, float _bonusRewardRate);
    // bonus reward rate x drawn count in single precision, truncated.
    static int GemBonus(float _bonusRewardRate, int _count);

    // The gates read the buff through GateRateBuff.
    void OnCreate() override;

private:
    int getBuffRate_gate_ = 0;
    int getBuffTime_ = 0;
    int pendingBuffRate_gate_ = 0;
};
