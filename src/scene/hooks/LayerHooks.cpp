/*
 * Installs the functions through which lower layers reach managers and screens, one helper per
 * group of hooks, all run by WireLayerHooks. Targets are looked up inside the lambdas, so wiring
 * can come before the objects exist. What a missing target means depends on the group: most
 * start-up steps throw, play rates fall back to a neutral value, and header, dial and save-notice
 * calls report or ignore the absence.
 */
#include "scene/hooks/LayerHooks.h"

#include <stdexcept>
#include <string>

#include "core/SaveStatusHooks.h"
#include "core/StartupHooks.h"
#include "field/BallGeneratorManager.h"
#include "field/IslandManager.h"
#include "field/PlayRates.h"
#include "progression/BaseUpgradeManager.h"
#include "progression/BoosterManager.h"
#include "progression/DaytimeManager.h"
#include "progression/OfflineEarningManager.h"
#include "progression/SpecialOfferManager.h"
#include "scene/hooks/BonusWiring.h"
#include "scene/hooks/IndicatorWiring.h"
#include "scene/hooks/ProgressionScreensWiring.h"
#include "ui/hud/UI_DayTimer.h"
#include "ui/hud/UI_Header.h"
#include "ui/hud/UI_SaveNotice.h"
#include "ui/kit/UI_Manager.h"
#include "ui/kit/UI_OpenScreen.h"

namespace scene {
namespace {

// A start-up step's object, which the scene must hold: its absence ends the start-up sequence there.
template <typename T>
T& Required(T* found, const char* name) {
    // The name goes into the message, for example "start-up: no IslandManager in the scene".
    if (!found) throw std::runtime_error(std::string("start-up: no ") + name + " in the scene");
    return *found;
}

template <typename T>
T& Required(const char* name) {
    // For managers with an Inst() accessor; the pointer overload above also takes objects reached
    // another way, such as the opening screen held by the registry.
    return Required(T::Inst(), name);
}

UI_Header* Header() {
    UI_Manager* registry = UI_Manager::Inst();
    return registry ? registry->mUI_Header.get() : nullptr;
}

// A rate of a manager, or `otherwise` while the scene has none.
template <typename T, typename Read>
auto RateOf(Read read, float otherwise) {
    // T is named by the caller and Read is deduced. The manager is fetched on every call, so an
    // upgrade shows in the next read; `read` and `otherwise` are captured by value because the
    // lambda outlives this function.
    return [read, otherwise] {
        const T* manager = T::Inst();
        return manager ? read(*manager) : otherwise;
    };
}

void WireStartup() {
    StartupHooks::IslandManager_Initialize = [] { Required<IslandManager>("IslandManager").Initialize(); };
    StartupHooks::BallGeneratorManager_Initialize = [] {
        Required<BallGeneratorManager>("BallGeneratorManager").Initialize();
    };
    // Unlike the Required steps, a missing header does not throw: the result tells the caller
    // whether there was a header to take the amount.
    StartupHooks::Header_Set_Coin = [](std::int64_t coin, float wait) {
        UI_Header* header = Header();
        if (header) header->Set_Coin(coin, wait);
        return header != nullptr;
    };
    StartupHooks::Header_Set_Gem = [](std::int32_t gem, float wait) {
        UI_Header* header = Header();
        if (header) header->Set_Gem(gem, wait);
        return header != nullptr;
    };
    StartupHooks::OpenScreen_ScreenFeedOut = [] {
        UI_Manager* screens = UI_Manager::Inst();
        // A missing registry and a missing screen both become a null pointer here, so either one
        // raises the same exception.
        Required(screens ? screens->mUI_OpenScreen.get() : nullptr, "UI_OpenScreen").ScreenFeedOut();
    };
    StartupHooks::SpecialOfferManager_Init = [] { Required<SpecialOfferManager>("SpecialOfferManager").Init(); };
    StartupHooks::OfflineEarningManager_InitialCheck = [] {
        Required<OfflineEarningManager>("OfflineEarningManager").InitialCheck();
    };
    // This rate has no fallback, in contrast to the play rates below: without a BaseUpgradeManager
    // the call throws.
    StartupHooks::param_gameTimerRate = [] {
        return Required<BaseUpgradeManager>("BaseUpgradeManager").param_gameTimerRate;
    };
}

void WirePlayRates() {
    // The fallback of 1 leaves a multiplied value unchanged: 50 coins times 1.0 stay 50.
    PlayRates::param_coinRate = RateOf<BaseUpgradeManager>([](const auto& m) { return m.param_coinRate; }, 1.0f);
    PlayRates::param_coinRate_SP =
        RateOf<BaseUpgradeManager>([](const auto& m) { return m.param_coinRate_SP; }, 1.0f);
    PlayRates::param_ballSizeRate =
        RateOf<BaseUpgradeManager>([](const auto& m) { return m.param_ballSizeRate; }, 1.0f);
    PlayRates::param_bonusRewardRate =
        RateOf<BaseUpgradeManager>([](const auto& m) { return m.param_bonusRewardRate; }, 1.0f);
    PlayRates::boostRate_ballGenerate =
        RateOf<BoosterManager>([](const auto& m) { return m.boostRate_ballGenerate(); }, 1.0f);
    PlayRates::boostRate_ballSize =
        RateOf<BoosterManager>([](const auto& m) { return m.boostRate_ballSize(); }, 1.0f);
    // Written out instead of using RateOf, with the fallback taken from PlayRates rather than
    // 1.0f.
    PlayRates::Get_TotalBallValueBoosterRate = [] {
        BoosterManager* boosters = BoosterManager::Inst();
        return boosters ? boosters->Get_TotalBallValueBoosterRate() : PlayRates::kDefaultTotalValueRate;
    };
}

// The day cycle turns the header's dial.
void WireDaytime() {
    // Null when either the header or its dial is missing, so the day cycle has to test the result.
    DaytimeManager::Get_DayTimer = []() -> DayDial* {
        UI_Header* header = Header();
        return header ? header->mUI_DayTimer.get() : nullptr;
    };
}

// The save loader tells the player on the opening cover, and over the field during play, when the store fails.
void WireSaveStatus() {
    // Each level is tested in turn, since a problem can be reported while the registry or the
    // cover is absent; the call then does nothing.
    SaveStatusHooks::LoadProblem = [](const engine::StoreProblem& problem) {
        if (UI_Manager* screens = UI_Manager::Inst())
            if (UI_OpenScreen* cover = screens->mUI_OpenScreen.get()) cover->ShowStoreProblem(problem);
    };
    SaveStatusHooks::SaveProblem = [](const engine::StoreProblem& problem) {
        if (UI_Manager* screens = UI_Manager::Inst())
            if (UI_SaveNotice* notice = screens->mUI_SaveNotice.get()) notice->Show(problem);
    };
}

}  // namespace

// BuildMainScene calls this before it creates any object, so the hooks are in place when
// components start. Each helper fills a different set of hooks, so their order here does not
// matter, and a repeated call just assigns equivalent functions again.
void WireLayerHooks() {
    WireDaytime();
    WireSaveStatus();
    WireStartup();
    WirePlayRates();
    WireProgressionScreens();
    WireBonusHooks();
    WireIndicatorHooks();
}

}  // namespace scene
