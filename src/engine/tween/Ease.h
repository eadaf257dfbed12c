#pragma once

namespace engine {

// Easing curves. Every curve maps 0 to 0 and 1 to 1 exactly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,  // overshoots past 1, then settles
    InOutBack,
    OutElastic,
    OutBounce,
};

// The eased share of a tween's way for an elapsed share t (clamped to [0, 1]).
float EaseValue(Ease ease, float t);

}  // namespace engine
