#pragma once
#include <vector>

#include "engine/scene/SceneObject.h"
#include "ui/indicators/IndicatorTargets.h"
#include "ui/kit/TextColorData.h"

class UI_PoolManager;

// Builds the indicator pool under a canvas: a layer for the world-anchored indicators and flying icons
// (under the header and menus, over the play field), the templates of the spawn gauges, bar gauges,
// countdown texts, floating coin texts and flying coin and gem icons, the coin text colour of each
// generator, and the targets: the counters the icons fly to and the header and footer that bound the field the
// indicators are kept in.
UI_PoolManager& BuildIndicators(engine::SceneObject& canvasRoot, const IndicatorTargets& targets,
                                std::vector<TextColorData> coinTextColors);
