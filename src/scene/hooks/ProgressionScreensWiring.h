#pragma once

namespace scene {

// Fills the hooks through which the progression managers reach the screens: the amount formatter, the
// offline-earnings and special-offer popups, the flying coin icons and the bar gauges of the indicator pool.
void WireProgressionScreens();

}  // namespace scene
