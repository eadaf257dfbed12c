/*
 * Looks up base-upgrade rows by linear search, giving a copy of the first match, or an info line
 * and nullopt when none fits.
 */
#include "masterdata/SO_BaseUpgrade.h"

#include <string>

#include "engine/log/Log.h"

std::optional<BaseUpgradeData> SO_BaseUpgrade::Get_BaseUpgradeData(int _index) const {
    for (const BaseUpgradeData& row : baseUpgradeDatas)
        if (row.index == _index) return row;
    engine::Log::Info("BaseUpgradeData is none.. / index" + std::to_string(_index));
    return std::nullopt;
}

std::optional<UpgradeParam> SO_BaseUpgrade::Get_UpgradeParam(int _index, int _level) const {
    for (const UpgradeParam& row : upgradeParams)
        if (row.index == _index && row.level == _level) return row;
    // The line carries the upgrade index but not the level, so a missing level reads like a
    // missing upgrade.
    engine::Log::Info("UpgradeParam is none.. / index" + std::to_string(_index));
    return std::nullopt;
}
