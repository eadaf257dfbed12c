#pragma once

// The platform a scene object belongs to.
enum class ActivatePlatForm : int { Android = 0, iOS = 1 };
