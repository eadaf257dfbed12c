#pragma once
#include <optional>
#include <vector>

#include "masterdata/BaseUpgradeData.h"
#include "masterdata/UpgradeParam.h"

// The gem-bought base upgrades: one row per upgrade, one per upgrade and level, written out row by row.
class SO_BaseUpgrade {
public:
    std::vector<BaseUpgradeData> baseUpgradeDatas;
    std::vector<UpgradeParam> upgradeParams;

    std::optional<BaseUpgradeData> Get_BaseUpgradeData(int _index) const;
    std::optional<UpgradeParam> Get_UpgradeParam(int _index, int _level) const;
};
