#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_Setting;

// Builds the settings popup for a portrait screen under a canvas (or a node that fills it): a dimmed field
// under a sheet with the title, a close button, the effects and music sliders (0 to 100, whole numbers) and
// the version line. It starts hidden and is registered with `registry` when given.
UI_Setting& BuildSettingPopup(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
