#pragma once
#include <cstdint>

#include "engine/event/Event.h"
#include "engine/scene/Manager.h"
#include "engine/task/Task.h"

// The coin and gem wallet and the start-up sequence. Every coin or gem change goes through the four wallet
// operations: the balance changes at the call, then the save loader gets the new balance; until the start-up
// sequence has copied the stored balances into the wallet (refused with an info line) and once a debug delete
// has begun, they change nothing. Each operation runs as its own routine; callers need not await the returned
// task.
class GameWatcher : public engine::Manager<GameWatcher> {
public:
    std::int64_t coin() const { return coin_; }
    std::int32_t gem() const { return gem_; }

    // The coin-changed event (listeners may be set in the scene).
    engine::Event<> event_coinMod;

    // Coin sums saturate at the 64-bit limits.
    engine::Task<> Set_Coin(std::int64_t _deltaValue, float _headerWaitTime);
    engine::Task<> Set_Coin_ForceSave(std::int64_t _deltaValue, float _headerWaitTime);
    // Only the low 32 bits of the delta count; the sum saturates at the 32-bit limits.
    engine::Task<> Set_Gem(std::int64_t _deltaValue, float _headerWaitTime);
    engine::Task<> Set_CoinAndGem(std::int64_t _deltaCoin, std::int32_t _deltaGem, float _headerWaitTime);

    void Set_TimeScale_Init();
    void Set_TimeScale_Zero();

    void OnFirstFrame() override;

private:
    engine::Task<> Initialize();
    // Whether the wallet refuses a change of `what` (the coin or gem balance).
    bool Closed(const char* what) const;
    void AddCoin(std::int64_t delta, float headerWaitTime);
    void AddGem(std::int32_t delta, float headerWaitTime);

    std::int64_t coin_ = 0;
    std::int32_t gem_ = 0;
    bool holdsBalances_ = false;  // the stored balances are copied in
};
