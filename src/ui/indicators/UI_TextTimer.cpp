/*
 * Hands the text on to tmp_timer, or drops it when that is unset.
 */
#include "ui/indicators/UI_TextTimer.h"

void UI_TextTimer::SetTimeText(std::string _setText) {
    if (tmp_timer) tmp_timer->SetText(std::move(_setText));
}
