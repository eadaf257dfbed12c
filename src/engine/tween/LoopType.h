#pragma once

namespace engine {

// How a looping tween repeats: from its start values again, or back and forth.
enum class LoopType { Restart, Yoyo };

}  // namespace engine
