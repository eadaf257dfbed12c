#pragma once
#include "engine/scene/Scene.h"

class ForPV_MoveFinger;

// The finger overlay for recordings on a canvas of its own over every screen. Nothing on it catches the
// pointer, so every tap still reaches the game's screens and the play field.
ForPV_MoveFinger& BuildPromoFinger(engine::Scene& scene);
