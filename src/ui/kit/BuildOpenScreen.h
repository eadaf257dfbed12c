#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_OpenScreen;

// Builds the opening cover over the whole screen (title, a ball icon and a loading line) and registers it
// with `registry` when given. Build it last under the canvas, so it draws over every other screen.
UI_OpenScreen& BuildOpenScreen(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
