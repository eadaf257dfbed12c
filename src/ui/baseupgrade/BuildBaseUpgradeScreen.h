#pragma once
#include "engine/scene/SceneObject.h"

class UI_BaseUpgradeManager;
class UI_Manager;

// Builds the base-upgrade screen for a portrait screen under a canvas (or a node that fills it): a dimmed
// field under a sheet with the title, a close button and one row per upgrade of the shipped table (stars for
// its levels, the gem price on the buy button, the maximum mark). It starts hidden and is registered with
// `registry` when given.
UI_BaseUpgradeManager& BuildBaseUpgradeScreen(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
