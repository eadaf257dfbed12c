#pragma once
#include "engine/scene/SceneObject.h"

class UI_EnhanceMenu_Island;
class UI_Manager;

// Builds the enhancement menu for a portrait screen under a canvas (or a node that fills it): a sheet over
// the lower half with the name and a close button, one tab per generator or island index, the seven rows of
// both modes and the locked panel. The menu starts hidden; it is registered with `registry` when given.
UI_EnhanceMenu_Island& BuildEnhanceMenu(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
