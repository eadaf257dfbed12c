#pragma once

namespace scene {

// Fills the hooks of the mini-islands and their bonus: the indicator pool's countdown texts, bar gauges and
// flying icons, the amount format, and the bonus popup.
void WireBonusHooks();

}  // namespace scene
