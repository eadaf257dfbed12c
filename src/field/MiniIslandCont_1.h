#pragma once
#include "field/MiniIslandBase.h"

// The mini-island of the coins bonus: a tap when ready offers it; the grant restarts the cooldown.
class MiniIslandCont_1 : public MiniIslandBase {
public:
    void ClickCallback() override;
    // Run by the bonus manager at the grant.
    void EventEnd();
};
