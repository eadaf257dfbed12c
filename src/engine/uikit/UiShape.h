#pragma once

namespace engine {

// The outline of a flat image.
enum class UiShape { Rect = 0, RoundedRect = 1, Ellipse = 2 };

}  // namespace engine
