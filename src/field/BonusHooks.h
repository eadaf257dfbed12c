#pragma once
#include <functional>
#include <string>

// The calls of the mini-island bonus into its popup, which is built on top of the play field. The scene fills
// these in; an empty hook does nothing.
class BonusHooks {
public:
    // The bonus popup opens on its coin, gem or buff panel.
    static inline std::function<void(std::string _getCoin)> UIActivate_GetCoin;
    static inline std::function<void(std::string _getGem)> UIActivate_GetGem;
    static inline std::function<void(int _ballRate, int _buffTime)> UIActivate_BuffGateRate;

    static void Reset() {
        UIActivate_GetCoin = UIActivate_GetGem = nullptr;
        UIActivate_BuffGateRate = nullptr;
    }
};
