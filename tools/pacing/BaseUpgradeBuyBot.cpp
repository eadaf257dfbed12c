/*
 * Buys base-upgrade levels with gems through the screen's own rows, driven by one call of Step per
 * frame. Step alternates between looking for the cheapest row and waiting, with buying_ set, until
 * the screen is back at Idling. A purchase is recorded when its button press starts the flow, and
 * Timeline later formats those records.
 */
#include "pacing/BaseUpgradeBuyBot.h"

#include <cstdio>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "pacing/ClockText.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/baseupgrade/UI_BaseUpgradeUnit.h"
#include "ui/kit/HButton.h"
#include "ui/kit/UI_Manager.h"

namespace {

UI_BaseUpgradeManager* Screen() {
    UI_Manager* ui = UI_Manager::Inst();
    return ui ? ui->mUI_BaseUpgradeManager.get() : nullptr;
}

}  // namespace

void BaseUpgradeBuyBot::Step() {
    UI_BaseUpgradeManager* screen = Screen();
    const SaveLoader* loader = SaveLoader::Inst();
    const GameWatcher* wallet = GameWatcher::Inst();
    if (!screen || !loader || !wallet || loader->currentState() == SaveLoader::state::InitialLoad) return;
    // Refreshed before the early returns below, also while a purchase runs, because Timeline
    // derives the gems earned from it.
    lastGems_ = wallet->gem();
    if (buying_) {
        if (screen->currentState() != UI_BaseUpgradeManager::State::Idling) return;
        buying_ = false;
        screen->Close();
    }
    const double now = engine::Time::time();
    if (now < nextScan_) return;
    nextScan_ = now + scanInterval;

    screen->Open();
    UI_BaseUpgradeUnit* cheapest = nullptr;
    for (const auto& r : screen->list_upgradeUnits) {
        UI_BaseUpgradeUnit* row = r.get();
        // A row without data or with a hidden buy button is no candidate.
        if (!row || !row->upgradeParamData() || !row->obj_purchaseButton || !row->obj_purchaseButton->activeSelf()) continue;
        if (!cheapest || row->upgradeParamData()->requiredGem < cheapest->upgradeParamData()->requiredGem) cheapest = row;
    }
    const std::int32_t gems = wallet->gem();
    HButton* button = cheapest ? cheapest->obj_purchaseButton->GetComponent<HButton>() : nullptr;
    // Without a candidate button is null, so this test stops before it reads cheapest.
    if (!button || gems < cheapest->upgradeParamData()->requiredGem || !button->isActiveAndEnabled()) {
        screen->Close();
        return;
    }
    // Copied before the press, so the record keeps the old level and price even if the purchase
    // changes the row: level 3 is logged as a purchase of level 4.
    const UpgradeParam bought = *cheapest->upgradeParamData();
    button->onClick.Invoke();
    // Any state but Doing means the press started no purchase, so nothing is recorded.
    if (screen->currentState() != UI_BaseUpgradeManager::State::Doing) {
        screen->Close();
        return;
    }
    purchases_.push_back(Purchase{now, bought.index, cheapest->baseUpgradeData() ? cheapest->baseUpgradeData()->upgradeName : "",
                                  bought.level + 1, bought.requiredGem});
    spent_ += bought.requiredGem;
    buying_ = true;
}

std::string BaseUpgradeBuyBot::Timeline() const {
    std::string out;
    char line[256];
    for (const Purchase& p : purchases_) {
        std::snprintf(line, sizeof line, "base upgrade      %10s  %s to level %d for %d gems\n", ClockText(p.time).c_str(),
                      p.name.c_str(), p.level, static_cast<int>(p.gems));
        out += line;
    }
    // Earned is what is left plus what was paid: 12 gems held and 30 spent print as 42.
    std::snprintf(line, sizeof line, "gems: %d earned, %d spent on %zu base upgrades\n", static_cast<int>(lastGems_ + spent_),
                  static_cast<int>(spent_), purchases_.size());
    out += line;
    return out;
}
