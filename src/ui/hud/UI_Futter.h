#pragma once
#include "engine/scene/Component.h"

// The footer: the two buttons that open the enhancement menu on the generators or on the islands.
class UI_Futter : public engine::Component {
public:
    void OnClick_OpenGenerator();
    void OnClick_OpenIsland();
};
