#pragma once
#include <cstdint>
#include <functional>

// The calls of the start-up sequence and the wallet into the play field, the progression and the screens,
// which are built on top of core. The scene fills these in when it builds itself; a start-up step whose
// manager the scene lacks throws "start-up: no ... in the scene".
class StartupHooks {
public:
    // Started, not awaited: every island with its gimmick, gates and spikes, then every mini-island.
    static inline std::function<void()> IslandManager_Initialize;
    // Started, not awaited: every generator from its saved levels.
    static inline std::function<void()> BallGeneratorManager_Initialize;
    // The first special-offer countdown.
    static inline std::function<void()> SpecialOfferManager_Init;
    // The header counters animate towards a balance; false when the scene has no header (the wallet goes on
    // without one, the start-up sequence ends there).
    static inline std::function<bool(std::int64_t _coin, float _waitTime)> Header_Set_Coin;
    static inline std::function<bool(std::int32_t _gem, float _waitTime)> Header_Set_Gem;
    // The opening cover fades out.
    static inline std::function<void()> OpenScreen_ScreenFeedOut;
    // The income earned while the game was closed is offered.
    static inline std::function<void()> OfflineEarningManager_InitialCheck;
    // The game-speed base upgrade: the global time scale.
    static inline std::function<float()> param_gameTimerRate;

    static void Reset() {
        IslandManager_Initialize = BallGeneratorManager_Initialize = SpecialOfferManager_Init = nullptr;
        Header_Set_Coin = nullptr;
        Header_Set_Gem = nullptr;
        OpenScreen_ScreenFeedOut = OfflineEarningManager_InitialCheck = nullptr;
        param_gameTimerRate = nullptr;
    }
};
