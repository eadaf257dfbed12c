#pragma once
#include "engine/scene/SceneObject.h"

class UI_Futter;
class UI_Manager;

// Builds the footer for a portrait screen under a canvas (or a node that fills it): a bar along the bottom
// with the two buttons that open the enhancement menu on the generators and on the islands, and beside it,
// up the right edge, the camera zoom slider between its zoom-in (top) and zoom-out (bottom) buttons. Every
// button and the slider's change notification are bound to their callbacks. The footer is registered with
// `registry` when given.
UI_Futter& BuildFooter(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
