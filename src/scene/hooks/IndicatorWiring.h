#pragma once

namespace scene {

// Fills the field's hooks into the indicator pool and the screen registry (coin texts, gauges, countdown
// texts, flying icons, amount texts) that the balls, generators, mini-islands and progression managers call.
void WireIndicatorHooks();

}  // namespace scene
