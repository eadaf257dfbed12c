#pragma once
#include "engine/scene/SceneObject.h"

class UI_Header;
class UI_Manager;

// Builds the header for a portrait screen under a canvas (or a node that fills it): along the top the coin
// and gem counters with their icons and the shop, base-upgrade and settings buttons; below them the three
// booster widgets and the day dial. Every button is bound to its callback. The header is registered with
// `registry` when given.
UI_Header& BuildHeader(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
