#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/uikit/UiGroupAlpha.h"

// The base of every popup window: Open shows it with a short opening animation (fade-in with a
// scale-in or a slide-in of its panel), Close hides it at once.
class UI_PopUpBase : public engine::Component {
public:
    enum class animType { scaleIn = 0, moveIn_y = 1, moveIn_x = 2 };

    animType type = animType::scaleIn;
    // The animated panel: its alpha, local position and scale.
    engine::Ref<engine::UiGroupAlpha> CG_target;
    const float duration_anim = 0.25f;
    const float scale_ini = 2.0f;
    const float moveDis = 100.0f;
    // The panel's rest position, taken when the opening sequence is built.
    glm::vec3 posi_ini{0.0f};
    // Built on the first Open and reused.
    engine::Sequence seq_open;

    virtual void Open();
    virtual void Close();

private:
    void BuildOpenSequence();
};
