/*
 * Forwards Open to the base, so the stock opening animation plays unchanged.
 */
#include "ui/kit/UI_PopUp_example.h"

void UI_PopUp_example::Open() { UI_PopUpBase::Open(); }
