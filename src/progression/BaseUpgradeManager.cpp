/*
 * Copies upgrade values from the master data into the global rate fields, according to the saved
 * levels. OnFirstFrame starts a task that waits until the save loader is idle and then starts
 * Initialize, which walks the upgrade rows; LevelUpCall_ParamInit handles a single upgrade. Both
 * read the level from the save, find the matching UpgradeParam and hand it to SetParameter. Loader
 * and Table throw when their scene object is absent.
 */
#include "progression/BaseUpgradeManager.h"

#include <stdexcept>
#include <vector>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "masterdata/DataBase.h"

using engine::Task;

namespace {

SaveLoader& Loader() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) throw std::runtime_error("base upgrades: no save loader in the scene");
    return *loader;
}

SO_BaseUpgrade& Table() {
    DataBase* db = DataBase::Inst();
    if (!db) throw std::runtime_error("base upgrades: no master data in the scene");
    return *db->mSO_BaseUpgrade;
}

}  // namespace

void BaseUpgradeManager::OnFirstFrame() { WaitForSaveThenInitialize(); }

Task<> BaseUpgradeManager::WaitForSaveThenInitialize() {
    co_await engine::WaitUntil([] {
        // A null loader means keep waiting here, whereas Loader() would throw.
        const SaveLoader* loader = SaveLoader::Inst();
        return loader && loader->currentState() == SaveLoader::state::Idling;
    });
    Initialize();
}

Task<> BaseUpgradeManager::Initialize() {
    // The rows as they stand when the pass starts; a reload meanwhile does not change the walk.
    const std::vector<BaseUpgradeData> rows = Table().baseUpgradeDatas;
    for (const BaseUpgradeData& row : rows) {
        const S_BaseUpgrade& record = co_await Loader().Get_BaseUpgradeData(row.index);
        // The table is fetched anew after the await, so a reload during it shows in the values
        // although the walk keeps its copied rows.
        const std::optional<UpgradeParam> param = Table().Get_UpgradeParam(row.index, record.level);
        if (!param) co_return;
        SetParameter(*param);
    }
}

Task<> BaseUpgradeManager::LevelUpCall_ParamInit(std::int32_t _index) {
    const S_BaseUpgrade& record = co_await Loader().Get_BaseUpgradeData(_index);
    const std::optional<UpgradeParam> param = Table().Get_UpgradeParam(record.index, record.level);
    if (!param) co_return;
    SetParameter(*param);
}

void BaseUpgradeManager::SetParameter(const UpgradeParam& _data) {
    switch (_data.index) {
        case 1:
            // Upgrade 1 alone needs a second step beyond storing its rate. The rate is already
            // stored when a missing watcher makes this case throw.
            param_gameTimerRate = _data.value;
            if (GameWatcher* watcher = GameWatcher::Inst()) watcher->Set_TimeScale_Init();
            else throw std::runtime_error("base upgrades: no wallet in the scene for the game speed");
            break;
        case 2: param_coinRate = _data.value; break;
        case 3: param_coinRate_SP = _data.value; break;
        case 4: param_ballSizeRate = _data.value; break;
        case 5: param_bonusRewardRate = _data.value; break;
        // An index without a rate is ignored, so such a row does not end the pass.
        default: break;
    }
}
