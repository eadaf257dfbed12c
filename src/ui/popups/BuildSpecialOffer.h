#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_SpecialOffer;

// The special-offer popup, hidden, registered as mUI_SpecialOffer.
UI_SpecialOffer& BuildSpecialOffer(engine::SceneObject& canvasRoot, UI_Manager* registry);
