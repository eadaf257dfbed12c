#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "ui/kit/UI_PopUpBase.h"

class UI_BaseUpgradeUnit;

// The base-upgrade screen: one row per gem-bought upgrade (the rows under trans_upgradeUnit show upgrades
// 1, 2, 3 ... in order). A purchase pays the gems, saves the raised level, refreshes its row and applies the
// new rate at once; Doing keeps a second purchase out meanwhile.
class UI_BaseUpgradeManager : public UI_PopUpBase {
public:
    enum class State { Loading = 0, Idling = 1, Doing = 2 };

    engine::Ref<engine::SceneObject> trans_upgradeUnit;
    std::vector<engine::Ref<UI_BaseUpgradeUnit>> list_upgradeUnits;
    bool isInitializeFin = false;

    State currentState() const { return currentState_; }

    // Collects the rows at the first opening, refreshes every row, then shows the popup.
    void Open() override;
    // Recolours every row's gem price by the wallet now (at each opening and each wallet change while open).
    void PriceCheck();
    // Buys the next level of a row. Refused while a purchase runs, while the row's data has not arrived, at
    // the last level, when the next level has no table row, and (with "Gem is short...") without the gems.
    // The upgrade's record exists before the gems are paid; the flow returns to Idling on every path.
    engine::Task<> UpgradeCall(UI_BaseUpgradeUnit* _unit);

private:
    void Initialize();

    State currentState_ = State::Loading;
};
