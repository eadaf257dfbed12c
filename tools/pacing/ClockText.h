#pragma once
#include <string>

// Seconds of game time as the pacing timelines print them: "12m05s", or "1h02m05s" from an hour on.
std::string ClockText(double seconds);
