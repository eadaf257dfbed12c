#pragma once
#include "engine/scene/Component.h"

// Fixes the frame timing on the first frame: vertical sync off, 45 frames a second.
class GameSetting : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 45;

    void OnFirstFrame() override;
};
