/*
 * Sizes and spins the spikes from the island's level, then rescales or removes them on upgrades.
 * Initialize works out from the parameter row whether the spikes are still active, while LevelUp
 * trusts the flag its caller passes. The isActive field makes the removal happen once.
 */
#include "field/SpikeCont.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "masterdata/DataBase.h"

void SpikeCont::Initialize(int _islandIndex, int _spikeLevel) {
    // Level 0 leaves the object, the island index and isActive as they were.
    if (_spikeLevel == 0) return;
    islandIndex = _islandIndex;
    DataBase* db = DataBase::Inst();
    if (!db) {
        engine::Log::Error("SpikeCont: no DataBase in the scene");
        return;
    }
    const auto row = db->mSO_WorldParameter->Get_ParameterSpike(islandIndex);
    if (!row) return;  // the lookup has logged; the spikes stay as they are
    // With a levelMax of 10, level 9 still spins and level 10 hides the spikes.
    isActive = _spikeLevel < row->levelMax;
    if (!obj_spike) return;
    if (!isActive) {
        obj_spike->SetActive(false);
        return;
    }
    const float s = db->mSO_WorldParameter->Get_ParameterSpike_Calc(islandIndex, _spikeLevel).first;
    obj_spike->transform().SetLocalScale(glm::vec3(1.0f) * s);

    // Stops the spin of an earlier Initialize, so two tweens never turn the same object.
    tween_rorate.Kill();
    engine::Ref<engine::SceneObject> spike = obj_spike;
    tween_rorate = engine::Tweens::Rotate(
        [spike] { return spike ? spike->transform().localEulerAngles() : glm::vec3(0.0f); },
        [spike](glm::vec3 e) {
            if (spike) spike->transform().SetLocalEulerAngles(e);
        },
        glm::vec3(0.0f, 360.0f, 0.0f), kSpinSeconds, engine::RotateMode::FastBeyond360);
    // Linear easing with a restart keeps the turn even, since 360 degrees looks the same as 0. The
    // link ties the endless tween to the spike object's lifetime.
    tween_rorate.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart).SetLink(spike->Watch());
}

void SpikeCont::LevelUp(float _setRate, bool _isActive) {
    if (_isActive) {
        if (eff_levelup) eff_levelup->Play();
        // The rate is used only on this path, so the -1 sent with a removal never becomes a scale.
        if (obj_spike) obj_spike->transform().SetLocalScale(glm::vec3(1.0f) * _setRate);
        return;
    }
    // Repeated removal calls stop here and do not replay the effect.
    if (!isActive) return;
    isActive = false;
    if (eff_levelup) eff_levelup->Play();
    tween_rorate.Kill();
    if (obj_spike) obj_spike->SetActive(false);
}
