#pragma once

namespace engine {

// How an image shows only a share of itself (its fill amount).
//   Horizontal: origin 0 fills from the left, 1 from the right.
//   Vertical:   origin 0 fills from the bottom, 1 from the top.
//   Radial360:  origin 0 starts at the bottom, 1 right, 2 top, 3 left; clockwise or not.
enum class UiFillMethod { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };

}  // namespace engine
