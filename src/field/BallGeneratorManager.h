#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/GeneratorData.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "field/BallGenerator.h"
#include "field/EnhanceContentsType.h"

// The owner of the play field's generators: brings each up from its save record at start-up (the saved
// levels turned into interval, value and special chance by the master-data formulas), opens and levels them
// up for the enhancement menu, re-skins and re-scales their balls, and answers questions about them all.
class BallGeneratorManager : public engine::Manager<BallGeneratorManager> {
public:
    engine::Ref<engine::SceneObject> trans_generatorParent;  // its direct children are the generators
    std::vector<engine::Ref<BallGenerator>> list_ballGenerators;  // filled once, in child order

    int selectBallMaterialIndex() const { return selectBallMaterialIndex_; }

    // Collects the generators (first call only) and brings every one up from its record.
    engine::Task<> Initialize();
    // The player opened a generator (its record is already marked open and saved).
    engine::Task<> GeneratorOpen(int _index);
    // A generator level was raised in the record (and saved): BallTime, BallValue or BallCTR.
    void LevelUpCall(EnhanceContentsType _type, const GeneratorData& _data);
    void BallDesignUpdate();
    void BallSizeChangeCall();

    // The world position of the first generator with that index; none (after an info line) if there is none.
    std::optional<glm::vec3> Get_GeneratorPosition(int _index) const;
    // The largest ball value over every generator, closed ones with the value they last had; 0 for none.
    std::int64_t Get_MaxBallValue() const;
    // The highest index among the generating generators (not a count), or 0.
    int Get_ActivateGeneratorCount() const;

    // The special offer drives its generator directly; these do nothing.
    void SPofferGeneratorActivate(std::int64_t /*_ballValue*/, float /*_duration*/, float /*_lifeTime*/) {}
    void SPofferGeneratorEnd() {}

    // The parameters of generator `_index` for its record, looked up in this order: interval, value, chance.
    struct Params {
        float time;
        std::int64_t value;
        int rate;
    };
    static Params ParamsOf(int _index, const GeneratorData& _record);

private:
    BallGenerator* Find(int _index) const;

    int selectBallMaterialIndex_ = 0;
};
