#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_SaveNotice;

// Builds the line that says progress is not being saved, centred under the header, hidden, and registers it
// with `registry` when given.
UI_SaveNotice& BuildSaveNotice(engine::SceneObject& hud, UI_Manager* registry = nullptr);
