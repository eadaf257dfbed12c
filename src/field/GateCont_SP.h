#pragma once
#include "field/GateCont.h"

// The special offer's own gate: belongs to no island level; the offer switches it on with a rate of its
// own and off again. The gate-rate buff does not change it.
class GateCont_SP : public GateCont {
public:
    float Get_Rate() override;
    // (true, the offer's rate as a multiplier) opens it; (false, -1) closes it.
    void GateActivate(bool _activate, float _gateRate);
    void GateBonusRateChange() override {}
};
