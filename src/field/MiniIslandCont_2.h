#pragma once
#include "field/MiniIslandBase.h"

// The mini-island of the gems bonus: a tap when ready offers it; the grant restarts the cooldown.
class MiniIslandCont_2 : public MiniIslandBase {
public:
    void ClickCallback() override;
    // Run by the bonus manager at the grant.
    void EventEnd();
};
