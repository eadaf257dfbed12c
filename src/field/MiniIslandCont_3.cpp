/*
 * Adds a timed buff phase between Ready and Charge. The granted offer calls BuffActivate, OnFrame
 * then drains the timer into the gauge, and BuffEnd clears the buff in the bonus manager and
 * starts the cooldown. The one timer field serves both phases, so each phase sets it on entry.
 */
#include "field/MiniIslandCont_3.h"

#include "engine/time/Time.h"
#include "field/FieldHooks.h"
#include "field/MiniIsland_BonusManager.h"

void MiniIslandCont_3::OnFrame() {
    if (currentState == state::BuffActivate) {
        timer -= engine::Time::deltaTime();
        // With a buffTime of 30 and 7.5 seconds left the gauge shows 0.25.
        restTimeRate = timer / buffTime;
        if (ui_gauge && ui_gauge->Set_FillGauge) ui_gauge->Set_FillGauge(restTimeRate);
        if (restTimeRate < 0.0f) BuffEnd();
    } else if (currentState == state::Charge) {
        ChargeStep();
    }
}

void MiniIslandCont_3::SetState(state s) {
    MiniIslandBase::SetState(s);
    if (engine::SceneObject* buff = obj_buffActivate.get()) buff->SetActive(s == state::BuffActivate);
}

void MiniIslandCont_3::ClickCallback() {
    if (currentState != state::Ready) return;
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    if (!bonus) return;
    selectBuffType = MiniIslandBonusType::Buff_GateRate;
    engine::Ref<MiniIslandCont_3> self(this);
    bonus->UIActivate(miniIslandIndex, MiniIslandBonusType::Buff_GateRate, [self] {
        if (MiniIslandCont_3* mini = self.get()) mini->BuffActivate();
    });
}

void MiniIslandCont_3::BuffActivate() {
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    // Entering BuffActivate does not touch the timer, unlike Charge, so the length set here
    // survives the SetState below. The bonus manager has already applied its bonus factor to it.
    buffTime = timer = bonus ? static_cast<float>(bonus->getBuffTime()) : 0.0f;
    ui_gauge = FieldHooks::Set_Gauge_Bar ? FieldHooks::Set_Gauge_Bar(transform(), offset) : nullptr;
    SetState(state::BuffActivate);
}

void MiniIslandCont_3::BuffEnd() {
    if (selectBuffType == MiniIslandBonusType::Buff_GateRate)
        if (MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst())
            bonus->BuffEndCall(MiniIslandBonusType::Buff_GateRate);
    if (ui_gauge && ui_gauge->Return) ui_gauge->Return();
    ui_gauge.reset();
    // Entering Charge replaces the spent buff timer with the full cooltime and requests the
    // countdown text.
    SetState(state::Charge);
}
