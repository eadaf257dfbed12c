#pragma once
#include "engine/scene/Component.h"

// Starts the field's music when the scene comes up (after a reload too).
class FieldMusic : public engine::Component {
public:
    int index = 0;  // the music row
    void OnFirstFrame() override;
};
