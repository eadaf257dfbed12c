#pragma once

namespace scene {

// Fills the field's hooks into the indicator pool and the screen registry (countdown texts, bar gauges,
// flying icons, amount texts) that the mini-islands, their bonus and the progression managers call.
void WireIndicatorHooks();

}  // namespace scene
