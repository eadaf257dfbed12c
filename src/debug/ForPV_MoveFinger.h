#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiRect.h"

// A finger graphic that follows the pointer on its own canvas, for recording promotional videos: on every
// press the finger straightens and the circle under it fades in, on release the finger tilts back and the
// circle fades out. It changes nothing in the game.
class ForPV_MoveFinger : public engine::Component {
public:
    // The canvas area the pointer is placed in.
    engine::Ref<engine::UiRect> canvasTrans;
    // The element moved to the pointer.
    engine::Ref<engine::UiRect> trans_finger;
    // The circle whose alpha fades.
    engine::Ref<engine::UiGroupAlpha> CG_circle;
    // The finger graphic that turns.
    engine::Ref<engine::SceneObject> obj_finger;

    // Keep the finger at its starting x or y.
    bool flag_x_Lock = false;
    bool flag_y_Lock = false;

    glm::vec3 InitialPosition{0.0f};
    glm::vec2 ToPosition{0.0f};
    glm::vec2 screenPoint{0.0f};

    static constexpr float kRotateSeconds = 0.2f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kReleasedTilt = -10.0f;  // degrees about z

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void RotateFinger(float degreesZ);
    void FadeCircle(float alpha);
};
