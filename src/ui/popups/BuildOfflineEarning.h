#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_OfflineEarning;

// The offline-earnings popup, hidden, registered as mUI_OfflineEarning.
UI_OfflineEarning& BuildOfflineEarning(engine::SceneObject& canvasRoot, UI_Manager* registry);
