#pragma once
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/uikit/UiCanvas.h"
#include "ui/kit/TextColorData.h"

class UI_Manager;

// Sets a canvas up as the screens' canvas: the whole portrait layout stays on screen at any window shape,
// and a wider or taller window adds room to the play field.
void SetUpScreensCanvas(engine::UiCanvas& canvas);

// Builds the screen registry and every screen of the main scene on one portrait canvas, bottom to top:
// the indicators over the play field, the header, the footer, the enhancement menu, the base-upgrade screen,
// the ball-design shop, and the opening cover over everything while start-up loads.
UI_Manager& BuildScreens(engine::Scene& scene, std::vector<TextColorData> coinTextColors);
