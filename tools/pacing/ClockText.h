#pragma once
#include <string>

// Seconds of game time as the pacing timelines print them, in whole seconds: "12m05s", or "1h02m05s" from an
// hour on, with a minus before a negative time. Not-a-number, the infinities and times too long to count
// print as "--m--s".
std::string ClockText(double seconds);
