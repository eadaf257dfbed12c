/*
 * Turns save records and master-data formulas into generator settings. Initialize fills the list
 * that later calls search or walk, so until it has run they find no generator unless the list was
 * filled beforehand. Opening and start-up pass a record through ParamsOf for the full set, while a
 * level-up computes just the raised parameter. Entries whose generator is gone are skipped in each
 * loop.
 */
#include "field/BallGeneratorManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "masterdata/DataBase.h"

using engine::Task;

namespace {

// Throws instead of returning null, so callers use the result unchecked.
SaveLoader& Loader() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) throw std::runtime_error("generators: no save loader in the scene");
    return *loader;
}

const SO_WorldParameter& Table() {
    DataBase* db = DataBase::Inst();
    if (!db) throw std::runtime_error("generators: no master data in the scene");
    return *db->mSO_WorldParameter;
}

}  // namespace

BallGeneratorManager::Params BallGeneratorManager::ParamsOf(int _index, const GeneratorData& _record) {
    const SO_WorldParameter& table = Table();
    Params p{};
    p.time = table.Get_ParameterBall_CalcTime(_index, _record.level_time).first;
    p.value = table.Get_ParameterBall_CalcValue(_index, _record.level_value).first;
    p.rate = table.Get_ParameterBall_CalcRate(_index, _record.level_CTR).first;
    return p;
}

// The first match wins if two generators share an index; null means none has it.
BallGenerator* BallGeneratorManager::Find(int _index) const {
    for (const auto& g : list_ballGenerators)
        if (BallGenerator* gen = g.get(); gen && gen->index_generator == _index) return gen;
    return nullptr;
}

Task<> BallGeneratorManager::Initialize() {
    selectBallMaterialIndex_ = Loader().saveData_loaded->ballDesignIndex;
    // Collecting only into an empty list keeps a second call from adding the same generators
    // twice.
    if (list_ballGenerators.empty()) {
        if (engine::SceneObject* parent = trans_generatorParent.get())
            for (engine::SceneObject* child : parent->children())
                if (BallGenerator* gen = child->GetComponent<BallGenerator>()) list_ballGenerators.emplace_back(gen);
    }
    for (std::size_t n = 0; n < list_ballGenerators.size(); ++n) {
        BallGenerator* gen = list_ballGenerators[n].get();
        if (!gen) continue;
        const int i = gen->index_generator;
        const GeneratorData& r = co_await Loader().Get_GeneratorData(i);
        // The generator may have been destroyed while the record was awaited, so the pointer is
        // taken from the Ref again instead of reusing the one from before.
        gen = list_ballGenerators[n].get();
        if (!gen) continue;
        if (!r.isOpen) {
            // A closed generator gets placeholders, and the formulas are not consulted for it.
            gen->Initialize(false, -1.0f, -1, 0);
        } else {
            const Params p = ParamsOf(i, r);
            gen->Initialize(true, p.time, p.value, p.rate);
        }
    }
}

Task<> BallGeneratorManager::GeneratorOpen(int _index) {
    const GeneratorData& r = co_await Loader().Get_GeneratorData(_index);
    // Looked up after the await, so that no raw pointer is held across the suspension.
    BallGenerator* gen = Find(_index);
    if (!gen) co_return;
    const Params p = ParamsOf(_index, r);
    gen->FirstOpen(p.time, p.value, p.rate);
}

void BallGeneratorManager::LevelUpCall(EnhanceContentsType _type, const GeneratorData& _data) {
    BallGenerator* gen = Find(_data.index);
    if (!gen) return;
    const SO_WorldParameter& table = Table();
    const int i = _data.index;
    switch (_type) {
        case EnhanceContentsType::BallTime:
            gen->LevelUp_SetParam_Time(table.Get_ParameterBall_CalcTime(i, _data.level_time).first);
            break;
        case EnhanceContentsType::BallValue:
            gen->LevelUp_SetParam_BallValue(table.Get_ParameterBall_CalcValue(i, _data.level_value).first);
            break;
        case EnhanceContentsType::BallCTR:
            gen->LevelUp_SetParam_Rate(table.Get_ParameterBall_CalcRate(i, _data.level_CTR).first);
            break;
        // Island upgrade types change nothing here.
        default: break;
    }
}

void BallGeneratorManager::BallDesignUpdate() {
    // Stored before the loop because BallDesignMod takes no argument: code that reads
    // selectBallMaterialIndex() during it must see the new design.
    selectBallMaterialIndex_ = Loader().saveData_loaded->ballDesignIndex;
    for (const auto& g : list_ballGenerators)
        if (BallGenerator* gen = g.get()) gen->BallDesignMod();
}

void BallGeneratorManager::BallSizeChangeCall() {
    for (const auto& g : list_ballGenerators)
        if (BallGenerator* gen = g.get()) gen->BallSizeMod();
}

std::optional<glm::vec3> BallGeneratorManager::Get_GeneratorPosition(int _index) const {
    if (BallGenerator* gen = Find(_index)) return gen->transform().position();
    engine::Log::Info("generator index: " + std::to_string(_index) + " is None...");
    return std::nullopt;
}

std::int64_t BallGeneratorManager::Get_MaxBallValue() const {
    // Starting at 0 keeps a negative value, such as the -1 passed for closed generators, from
    // becoming the result.
    std::int64_t best = 0;
    for (const auto& g : list_ballGenerators)
        if (const BallGenerator* gen = g.get()) best = std::max(best, gen->value_ball());
    return best;
}

// With generators 1 and 4 generating, the result is 4, not 2. A result of 0 can mean that none is
// generating or that only index 0 is.
int BallGeneratorManager::Get_ActivateGeneratorCount() const {
    int highest = 0;
    for (const auto& g : list_ballGenerators)
        if (const BallGenerator* gen = g.get(); gen && gen->currentState() == BallGenerator::state::Generating)
            highest = std::max(highest, gen->index_generator);
    return highest;
}
