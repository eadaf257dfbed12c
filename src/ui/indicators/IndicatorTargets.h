#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiRect.h"

// What the indicators answer to on the screens above them: the counters the flying coin and gem icons go to,
// and the header and footer bars that bound the field the indicators are kept in. Any may be null.
struct IndicatorTargets {
    engine::SceneObject* coinCounter = nullptr;
    engine::SceneObject* gemCounter = nullptr;
    engine::UiRect* header = nullptr;
    engine::UiRect* footer = nullptr;
};
