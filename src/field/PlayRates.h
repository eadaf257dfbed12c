#pragma once
#include <functional>

// The global rates the play field reads each time it pays or spawns. The boosters and the base upgrades are
// built on top of the field; the scene fills these in, and an empty one reads as "no boost" (1, and the
// fixed value factors 2 x 5 x 1.5 for the total value rate).
class PlayRates {
public:
    static constexpr float kDefaultTotalValueRate = 1.0f * 2.0f * 5.0f * 1.5f;

    // Base upgrades: the coin rate of a normal ball, of a special ball, and the ball size rate.
    static inline std::function<float()> param_coinRate;
    static inline std::function<float()> param_coinRate_SP;
    static inline std::function<float()> param_ballSizeRate;
    // Base upgrades: the rate of the mini-island coin and gem bonuses.
    static inline std::function<float()> param_bonusRewardRate;
    // Boosters: the spawn-speed and size rates, and the total value rate with its fixed factors.
    static inline std::function<float()> boostRate_ballGenerate;
    static inline std::function<float()> boostRate_ballSize;
    static inline std::function<float()> Get_TotalBallValueBoosterRate;

    static float Read(const std::function<float()>& rate, float otherwise) { return rate ? rate() : otherwise; }

    static void Reset() {
        param_coinRate = param_coinRate_SP = param_ballSizeRate = param_bonusRewardRate = nullptr;
        boostRate_ballGenerate = boostRate_ballSize = Get_TotalBallValueBoosterRate = nullptr;
    }
};
