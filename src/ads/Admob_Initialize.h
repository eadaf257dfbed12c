#pragma once
#include "engine/scene/Component.h"

// Starts the ads service once, on its first frame; nothing waits for it.
class Admob_Initialize : public engine::Component {
public:
    void OnFirstFrame() override;
};
