/*
 * Turns the time since the last save into a one-time coin offer. The check computes deltaHour and
 * earmingCoin, arms collectable_ and passes the texts and the bar's fill to the popup hook; both
 * collect methods go through Collect, which disarms and pays. Until a check has found at least one
 * full hour, collecting does nothing.
 */
#include "progression/OfflineEarningManager.h"

#include <algorithm>
#include <string>

#include "core/DateStamp.h"
#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "field/BallGeneratorManager.h"
#include "field/FieldHooks.h"
#include "progression/ProgressionScreens.h"

void OfflineEarningManager::InitialCheck() { OfflineEarmingCheck(); }

void OfflineEarningManager::OfflineEarmingCheck() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) {
        engine::Log::Error("offline earnings: no save loader in the scene");
        return;
    }
    // The save the start-up load found, not one made since; instants, so a change of UTC offset between
    // the two does not count.
    std::int64_t lastSave = 0;
    try {
        lastSave = loader->Get_LastSaveDate_AtLoad();
    } catch (const DateStampError&) {
        // Leaves before collectable_ is set, so no popup opens and nothing can be collected.
        return;  // the error line is written
    }
    const engine::WallClock& clock = engine::WallClock::Current();
    const std::int64_t elapsed = engine::SaturatingAdd(clock.UtcNowTicks(), -lastSave);
    // 7.9 hours count as 7 and are then cut to offline_maxHour, 5 by default. A clock set back by
    // half an hour gives 0, by three hours -3; both end at the deltaHour test below.
    const std::int64_t hours = elapsed / engine::kTicksPerHour;  // toward zero
    deltaHour = engine::SaturateInt<std::int32_t>(std::min<std::int64_t>(offline_maxHour, hours));

    engine::Log::Info("<color=Color.yellow>LastLoginData:" + engine::DateTimeText(clock.ToLocal(lastSave)) +
                      "</color>");
    if (deltaHour <= 0) return;

    const BallGeneratorManager* generators = BallGeneratorManager::Inst();
    const std::int64_t best = generators ? generators->Get_MaxBallValue() : 0;
    // A best value of 100 with the defaults 20 and 5 gives 100 x 20 x 5 = 10000, or 50000 through
    // RewardBonusGet.
    earmingCoin = engine::SaturatingMul(engine::SaturatingMul(best, std::int64_t{baseRate}), std::int64_t{deltaHour});
    collectable_ = true;

    std::string amount;
    if (FieldHooks::Get_CoinToString) {
        const auto [number, unit] = FieldHooks::Get_CoinToString(earmingCoin);
        amount = number + unit;
    }
    const std::string hourText = std::to_string(deltaHour) + "h / " + std::to_string(offline_maxHour) + "h";
    // deltaHour is above 0 here and at most offline_maxHour, so the divisor is at least 1 and the
    // fill lies above 0 and up to 1.
    const float fill = static_cast<float>(deltaHour) / static_cast<float>(offline_maxHour);
    if (ProgressionScreens::OfflineEarning_Initialize) ProgressionScreens::OfflineEarning_Initialize(amount, hourText, fill);
}

void OfflineEarningManager::NormalBonusGet() { Collect(1); }

void OfflineEarningManager::RewardBonusGet() { Collect(5); }

void OfflineEarningManager::Collect(std::int64_t factor) {
    // The x5 action waits at the reward gate while the plain button stays live: whichever runs first pays.
    if (!collectable_) return;
    collectable_ = false;
    SaveLoader* loader = SaveLoader::Inst();
    GameWatcher* wallet = GameWatcher::Inst();
    if (!loader || !wallet) {
        engine::Log::Error("offline earnings: no wallet or save loader in the scene");
        return;
    }
    loader->Set_SaveDate(DateStamp::Now());
    wallet->Set_Coin_ForceSave(engine::SaturatingMul(earmingCoin, factor), 1.0f);
    if (FieldHooks::Set_GetItemIcon_Coin) FieldHooks::Set_GetItemIcon_Coin(10);
}
