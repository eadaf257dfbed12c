/*
 * Collects mini-island bonuses by driving the game's own tap event and bonus popup. Step taps a
 * ready island, checks that the popup came up, copies what it offers and presses the normal
 * button. The copies go into collections_, from which Timeline prints one line each and counts the
 * kinds.
 */
#include "pacing/BonusCollectBot.h"

#include <cstdio>

#include "engine/time/Time.h"
#include "field/IslandManager.h"
#include "field/MiniIsland_BonusManager.h"
#include "pacing/ClockText.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_PopUp_Bonus.h"

void BonusCollectBot::Step() {
    IslandManager* islands = IslandManager::Inst();
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    UI_Manager* ui = UI_Manager::Inst();
    UI_PopUp_Bonus* popup = ui ? ui->mUI_PopUp_Bonus.get() : nullptr;
    // During start-up or in a scene without these objects the step does nothing, and the next call
    // tries again.
    if (!islands || !bonus || !popup) return;
    for (const auto& m : islands->miniIslandConts) {
        MiniIslandBase* mini = m.get();
        if (!mini || mini->currentState != MiniIslandBase::state::Ready || !mini->mTouchObject) continue;
        mini->mTouchObject->ev_click.Invoke();
        // The tap counts only if it opened the popup and the manager is waiting on it; otherwise
        // the next ready island is tried.
        if (!popup->object().activeSelf() || bonus->currentState != MiniIsland_BonusManager::BonusState::BonusUIActive)
            continue;
        // Filled before the button is pressed, because the offered values live in the one shared
        // manager, which the press may move on.
        Collection c{engine::Time::time(), mini->miniIslandIndex, bonus->selectBonusType, 0, 0};
        if (c.kind == MiniIslandBonusType::Coin) c.amount = bonus->getCoin;
        if (c.kind == MiniIslandBonusType::Gem) c.amount = bonus->getGem;
        if (c.kind == MiniIslandBonusType::Buff_GateRate) {
            c.amount = bonus->pendingBuffRate_gate();
            c.seconds = bonus->getBuffTime();
        }
        popup->ClickCallBack_NormalGet();
        if (c.kind == MiniIslandBonusType::Gem) gems_ += c.amount;
        collections_.push_back(c);
        // Ends the step after one bonus, as the popup is shared; other ready islands wait for a
        // later call.
        return;
    }
}

std::string BonusCollectBot::Timeline() const {
    std::string out;
    char line[256];
    int coins = 0, buffs = 0, gemBonuses = 0;
    for (const Collection& c : collections_) {
        switch (c.kind) {
            case MiniIslandBonusType::Coin: {
                ++coins;
                const auto [number, unit] = UI_Manager::Get_CoinToString(c.amount);
                std::snprintf(line, sizeof line, "bonus             %10s  mini-island %d: %s%s coins\n", ClockText(c.time).c_str(),
                              c.index, number.c_str(), unit.c_str());
                break;
            }
            case MiniIslandBonusType::Gem:
                ++gemBonuses;
                std::snprintf(line, sizeof line, "bonus             %10s  mini-island %d: %lld gems\n", ClockText(c.time).c_str(),
                              c.index, static_cast<long long>(c.amount));
                break;
            // Takes each kind other than coin and gem, so a new bonus kind would be counted and
            // worded as a gate-rate buff.
            default:
                ++buffs;
                std::snprintf(line, sizeof line, "bonus             %10s  mini-island %d: gate rate +%lld%% for %d s\n",
                              ClockText(c.time).c_str(), c.index, static_cast<long long>(c.amount), c.seconds);
                break;
        }
        out += line;
    }
    std::snprintf(line, sizeof line, "bonuses: %d coin, %d gem (%lld gems), %d gate-rate buff\n", coins, gemBonuses,
                  static_cast<long long>(gems_), buffs);
    out += line;
    return out;
}
