#pragma once
#include "ui/kit/UI_PopUpBase.h"

// A sample popup that adds nothing to the base.
class UI_PopUp_example : public UI_PopUpBase {
public:
    void Open() override;
};
