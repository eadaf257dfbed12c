#pragma once

namespace engine {

// How an Euler-angle rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           // each angle takes the shortest way (at most 180 degrees)
    FastBeyond360,  // each angle runs from its start to the end angle as given, full turns included
};

}  // namespace engine
