/*
 * Switches a gate on by its number and keeps its rate and label in step. Each change of the base
 * rate ends in RefreshRate, which adds the current buff; a buff change reaches it through the
 * GateRateBuff event.
 */
#include "field/GateCont.h"

#include <cstdint>

#include "engine/format/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "field/GateRateBuff.h"
#include "masterdata/DataBase.h"

namespace {
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// Not a plain getter: each call also plays the pass effect, so call it once per paying ball.
float GateCont::Get_Rate() {
    PlayEffect(eff_ballPath);
    return gateRate;
}

void GateCont::PlayEffect(const engine::Ref<engine::ParticleBurst>& effect) {
    if (effect) effect->Play();
}

void GateCont::SetLabel(std::string text) {
    if (tmp_rate) tmp_rate->SetText(std::move(text));
}

void GateCont::SetActiveState(bool on) {
    currentActiveState = on;
    if (col) col->SetEnabled(on);
    if (obj_active) obj_active->SetActive(on);
}

void GateCont::Initialize(int _islandIndex, int _gatelevel, int _gateCount) {
    islandIndex = _islandIndex;
    // With a gate count of 2, gates 1 and 2 are on and gate 3 is off.
    SetActiveState(gateIndex <= _gateCount);
    if (!currentActiveState) return;
    DataBase* db = DataBase::Inst();
    if (!db) {
        engine::Log::Error("GateCont: no DataBase in the scene");
        return;
    }
    const int r = db->mSO_WorldParameter->Get_ParameterGate_Calc(_islandIndex, _gatelevel).first;
    gateRate_base = static_cast<float>(r) / 100.0f;
    RefreshRate();
    PlayEffect(eff_openNow);
}

void GateCont::LevelUp_Rate(int _setRate) {
    // A gate that is off ignores rate upgrades, which is why LevelUp_GateCount brings the current
    // rate along when it opens one.
    if (!currentActiveState) return;
    gateRate_base = static_cast<float>(_setRate) / 100.0f;
    RefreshRate();
    PlayEffect(eff_rateEnhance);
}

void GateCont::LevelUp_GateCount(int _gateCount, int _setRate) {
    SetActiveState(gateIndex <= _gateCount);
    if (!currentActiveState) return;
    gateRate_base = static_cast<float>(_setRate) / 100.0f;
    RefreshRate();
    PlayEffect(eff_active);
    PlayEffect(eff_openNow);
}

// Takes a multiplier, not a percentage as the level-up calls do.
void GateCont::SetBaseRate(float _setRate) {
    gateRate_base = _setRate;
    RefreshRate();
}

void GateCont::GateBonusRateChange() {
    // A gate that is off can skip the event because opening it reads the buff afresh.
    if (currentActiveState) RefreshRate();
}

void GateCont::OnFirstFrame() {
    // The handler is virtual, so a derived gate can ignore the buff.
    GateRateBuff::Changed().AddListener([this] { GateBonusRateChange(); }, Watch());
}

void GateCont::RefreshRate() {
    const int b = GateRateBuff::Get_BuffRate();
    // Buff points are added, not multiplied: base 1.5 with a buff of 50 gives 2.0, shown as 200%.
    gateRate = gateRate_base + static_cast<float>(b) / 100.0f;
    const float percent = gateRate * 100.0f;
    SetLabel(engine::FormatInteger(engine::SaturateCast<std::int32_t>(percent)) + "%");
    if (tmp_rate) tmp_rate->SetColor(b == 0 ? kWhite : kRed);
}
