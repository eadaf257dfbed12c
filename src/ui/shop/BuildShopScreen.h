#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_ShopTabManager;

// Builds the shop for a portrait screen under a canvas (or a node that fills it): the tab popup (a dimmed
// field under a sheet with the title, the back button and the ball-design tab) and inside it the ball-design
// shop with its close button and a grid of one card per design of the shipped catalogue. Both start hidden
// and are registered with `registry` when given.
UI_ShopTabManager& BuildShopScreen(engine::SceneObject& canvasRoot, UI_Manager* registry = nullptr);
