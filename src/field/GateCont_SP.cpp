/*
 * Opens and closes a gate at a given rate, writing gateRate and the label directly instead of
 * through RefreshRate, so no buff points enter.
 */
#include "field/GateCont_SP.h"

#include "engine/format/NumberFormat.h"

float GateCont_SP::Get_Rate() {
    PlayEffect(eff_ballPath);
    return gateRate;
}

void GateCont_SP::GateActivate(bool _activate, float _gateRate) {
    SetActiveState(_activate);
    if (eff_openNow) eff_openNow->Stop();
    if (!_activate) return;
    gateRate = _gateRate;
    const float percent = _gateRate * 100.0f;
    SetLabel(engine::FormatGeneral(percent) + "%");
    PlayEffect(eff_openNow);
}
