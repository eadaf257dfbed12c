#pragma once
#include "engine/scene/SceneObject.h"

class UI_Manager;
class UI_PopUp_Bonus;

// The bonus popup over the play field (portrait): a dimmed backdrop, a card with the large picture, the
// coin, gem and buff panels, and the normal and bonus buttons; registered as mUI_PopUp_Bonus.
UI_PopUp_Bonus& BuildBonusPopup(engine::SceneObject& canvasRoot, UI_Manager* registry);
