#pragma once

namespace scene {

// Fills the mini-island bonus's hooks into the bonus popup.
void WireBonusHooks();

}  // namespace scene
