#include "core/GameWatcher.h"

#include <stdexcept>
#include <string>

#include "core/SaveLoader.h"
#include "engine/math/Saturate.h"
#include "engine/time/Time.h"
#include "field/BallGeneratorManager.h"
#include "field/IslandManager.h"
#include "progression/BaseUpgradeManager.h"
#include "ui/UI_Header.h"
#include "ui/UI_Manager.h"
#include "ui/UI_OpenScreen.h"

using engine::Task;

namespace {

SaveLoader& Loader() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) throw std::runtime_error("wallet: no save loader in the scene");
    return *loader;
}

// A manager the start-up sequence calls; its absence ends the sequence at that step.
template <typename T>
T& Required(const char* name) {
    T* manager = T::Inst();
    if (!manager) throw std::runtime_error(std::string("start-up: no ") + name + " in the scene");
    return *manager;
}

// The header of the screen registry; none in a scene without screens.
UI_Header* Header() {
    UI_Manager* registry = UI_Manager::Inst();
    return registry ? registry->mUI_Header.get() : nullptr;
}

}  // namespace

void GameWatcher::OnFirstFrame() { Initialize(); }

Task<> GameWatcher::Initialize() {
    co_await engine::WaitUntil([] {
        const SaveLoader* loader = SaveLoader::Inst();
        return loader && loader->currentState() == SaveLoader::state::Idling;
    });
    const SaveData& record = *Loader().saveData_loaded;
    coin_ = record.coin;
    gem_ = record.gem;

    // Islands, their gimmicks, gates and spikes, then the mini-islands, come up from the record; then every
    // generator from its saved levels. Neither is awaited: each runs until its own first wait.
    Required<IslandManager>("IslandManager").Initialize();
    Required<BallGeneratorManager>("BallGeneratorManager").Initialize();
    // The first special-offer countdown starts:
    //   SpecialOfferManager::Inst()->Init();          (wired in with the special offers)
    // The header counters count to the saved balances at once.
    if (UI_Header* header = Header()) {
        header->Set_Coin(coin_, 0.0f);
        header->Set_Gem(gem_, 0.0f);
    }

    co_await engine::Delay(1000);

    // The opening cover fades out.
    if (UI_Manager* screens = UI_Manager::Inst())
        if (UI_OpenScreen* cover = screens->mUI_OpenScreen.get()) cover->ScreenFeedOut();
    // The income earned while the game was closed is offered:
    //   OfflineEarningManager::Inst()->InitialCheck();         (wired in with offline earnings)
}

void GameWatcher::AddCoin(std::int64_t delta, float headerWaitTime) {
    coin_ = engine::SaturatingAdd(coin_, delta);
    // The header counter animates towards the balance.
    if (UI_Header* header = Header()) header->Set_Coin(coin_, headerWaitTime);
}

void GameWatcher::AddGem(std::int32_t delta, float headerWaitTime) {
    gem_ = engine::SaturatingAdd(gem_, delta);
    if (UI_Header* header = Header()) header->Set_Gem(gem_, headerWaitTime);
}

Task<> GameWatcher::Set_Coin(std::int64_t _deltaValue, float _headerWaitTime) {
    AddCoin(_deltaValue, _headerWaitTime);
    co_await Loader().Save_ModCoin(coin_, false);
    event_coinMod.Invoke();
}

Task<> GameWatcher::Set_Coin_ForceSave(std::int64_t _deltaValue, float _headerWaitTime) {
    AddCoin(_deltaValue, _headerWaitTime);
    co_await Loader().Save_ModCoin(coin_, true);
}

Task<> GameWatcher::Set_Gem(std::int64_t _deltaValue, float _headerWaitTime) {
    // The low 32 bits as a signed value (two's complement).
    AddGem(static_cast<std::int32_t>(static_cast<std::uint32_t>(_deltaValue)), _headerWaitTime);
    co_await Loader().Save_ModGem(gem_);
}

Task<> GameWatcher::Set_CoinAndGem(std::int64_t _deltaCoin, std::int32_t _deltaGem, float _headerWaitTime) {
    AddCoin(_deltaCoin, _headerWaitTime);
    AddGem(_deltaGem, _headerWaitTime);
    co_await Loader().Save_ModCoinGem(coin_, gem_);
}

void GameWatcher::Set_TimeScale_Init() {
    engine::Time::SetTimeScale(Required<BaseUpgradeManager>("BaseUpgradeManager").param_gameTimerRate);
}

void GameWatcher::Set_TimeScale_Zero() { engine::Time::SetTimeScale(0.0f); }
