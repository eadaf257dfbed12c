#pragma once

namespace scene {

// Fills the hooks through which the lower layers call the higher ones (start-up into the field and the
// screens, the field into the boosters and base upgrades). Each hook looks its target up at the call, so the
// wiring holds across scene reloads; a target missing from the scene behaves as it always did.
void WireLayerHooks();

}  // namespace scene
