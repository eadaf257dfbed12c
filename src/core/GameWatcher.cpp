#include "core/GameWatcher.h"

#include <stdexcept>
#include <string>

#include "core/SaveLoader.h"
#include "core/StartupHooks.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/time/Time.h"

using engine::Task;

namespace {

SaveLoader& Loader() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) throw std::runtime_error("wallet: no save loader in the scene");
    return *loader;
}

// A step the start-up sequence needs is missing: the sequence ends there.
[[noreturn]] void Missing(const char* name) {
    throw std::runtime_error(std::string("start-up: no ") + name + " in the scene");
}

template <typename Hook>
const Hook& Required(const Hook& hook, const char* name) {
    if (!hook) Missing(name);
    return hook;
}

}  // namespace

void GameWatcher::OnFirstFrame() { Initialize(); }

// Until the wallet holds the stored balances a change would start from 0 and overwrite them: it is refused
// with an info line. Once a debug delete has begun nothing changes until the scene is loaded again, so
// nothing the old scene earns or spends reaches the fresh record.
bool GameWatcher::Closed(const char* what) const {
    const SaveLoader* loader = SaveLoader::Inst();
    if (loader && loader->closedForDelete()) return true;
    if (holdsBalances_) return false;
    engine::Log::Info(std::string("wallet: the ") + what + " change is refused: the balances are not loaded yet");
    return true;
}

Task<> GameWatcher::Initialize() {
    // Polled at the update stage, when the whole scene exists: without a loader the sequence ends here.
    co_await engine::WaitUntil([] {
        const SaveLoader* loader = SaveLoader::Inst();
        return !loader || loader->currentState() == SaveLoader::state::Idling;
    });
    if (!SaveLoader::Inst()) Missing("SaveLoader");
    const SaveData& record = *Loader().saveData_loaded;
    coin_ = record.coin;
    gem_ = record.gem;
    holdsBalances_ = true;

    // Islands, their gimmicks, gates and spikes, then the mini-islands, come up from the record; then every
    // generator from its saved levels. Neither is awaited: each runs until its own first wait.
    Required(StartupHooks::IslandManager_Initialize, "IslandManager")();
    Required(StartupHooks::BallGeneratorManager_Initialize, "BallGeneratorManager")();
    // The first special-offer countdown starts.
    Required(StartupHooks::SpecialOfferManager_Init, "SpecialOfferManager")();
    // The header counters count to the saved balances at once.
    if (!Required(StartupHooks::Header_Set_Coin, "UI_Header")(coin_, 0.0f)) Missing("UI_Header");
    if (!Required(StartupHooks::Header_Set_Gem, "UI_Header")(gem_, 0.0f)) Missing("UI_Header");

    co_await engine::Delay(1000);

    // The opening cover fades out.
    Required(StartupHooks::OpenScreen_ScreenFeedOut, "UI_OpenScreen")();
    // The income earned while the game was closed is offered.
    Required(StartupHooks::OfflineEarningManager_InitialCheck, "OfflineEarningManager")();
}

void GameWatcher::AddCoin(std::int64_t delta, float headerWaitTime) {
    coin_ = engine::SaturatingAdd(coin_, delta);
    // The header counter animates towards the balance.
    if (StartupHooks::Header_Set_Coin) StartupHooks::Header_Set_Coin(coin_, headerWaitTime);
}

void GameWatcher::AddGem(std::int32_t delta, float headerWaitTime) {
    gem_ = engine::SaturatingAdd(gem_, delta);
    if (StartupHooks::Header_Set_Gem) StartupHooks::Header_Set_Gem(gem_, headerWaitTime);
}

Task<> GameWatcher::Set_Coin(std::int64_t _deltaValue, float _headerWaitTime) {
    if (Closed("coin")) co_return;
    AddCoin(_deltaValue, _headerWaitTime);
    co_await Loader().Save_ModCoin(coin_, false);
    event_coinMod.Invoke();
}

Task<> GameWatcher::Set_Coin_ForceSave(std::int64_t _deltaValue, float _headerWaitTime) {
    if (Closed("coin")) co_return;
    AddCoin(_deltaValue, _headerWaitTime);
    co_await Loader().Save_ModCoin(coin_, true);
}

Task<> GameWatcher::Set_Gem(std::int64_t _deltaValue, float _headerWaitTime) {
    if (Closed("gem")) co_return;
    // The low 32 bits as a signed value (two's complement).
    AddGem(static_cast<std::int32_t>(static_cast<std::uint32_t>(_deltaValue)), _headerWaitTime);
    co_await Loader().Save_ModGem(gem_);
}

Task<> GameWatcher::Set_CoinAndGem(std::int64_t _deltaCoin, std::int32_t _deltaGem, float _headerWaitTime) {
    if (Closed("coin and gem")) co_return;
    AddCoin(_deltaCoin, _headerWaitTime);
    AddGem(_deltaGem, _headerWaitTime);
    co_await Loader().Save_ModCoinGem(coin_, gem_);
}

void GameWatcher::Set_TimeScale_Init() {
    engine::Time::SetTimeScale(Required(StartupHooks::param_gameTimerRate, "BaseUpgradeManager")());
}

void GameWatcher::Set_TimeScale_Zero() { engine::Time::SetTimeScale(0.0f); }
