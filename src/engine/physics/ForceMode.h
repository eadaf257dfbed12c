#pragma once

namespace engine {

// How AddForce changes a body's velocity.
//   Force:   accumulated and applied over the next physics step (velocity change = force x step / mass).
//   Impulse: applied at once (velocity change = impulse / mass).
enum class ForceMode { Force, Impulse };

}  // namespace engine
