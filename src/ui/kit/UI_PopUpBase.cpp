/*
 * Shows a popup by replaying one stored tween sequence and hides it by switching its object off.
 * Open builds the sequence when none is active, clears the alpha, activates the object and
 * restarts the sequence. The sequence fixes the animation type and the rest position at build
 * time, so both must be set before the first Open.
 */
#include "ui/kit/UI_PopUpBase.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UI_PopUpBase::Open() {
    if (!seq_open.IsActive()) BuildOpenSequence();
    // Cleared before activation so the panel does not flash at full opacity ahead of the fade.
    CG_target->SetAlpha(0.0f);
    object().SetActive(true);
    seq_open.Restart();
}

void UI_PopUpBase::Close() { object().SetActive(false); }

void UI_PopUpBase::BuildOpenSequence() {
    using engine::Tweens;
    engine::Ref<engine::UiGroupAlpha> cg = CG_target;
    engine::Ref<engine::SceneObject> panel(&CG_target->object());
    posi_ini = panel->transform().localPosition();

    auto getPosition = [panel] { return panel ? panel->transform().localPosition() : glm::vec3(0.0f); };
    auto setPosition = [panel](glm::vec3 p) {
        if (panel) panel->transform().SetLocalPosition(p);
    };
    auto getScale = [panel] { return panel ? panel->transform().localScale() : glm::vec3(1.0f); };
    auto setScale = [panel](glm::vec3 s) {
        if (panel) panel->transform().SetLocalScale(s);
    };

    seq_open = Tweens::NewSequence();
    seq_open.Append(Tweens::To<float>([cg] { return cg ? cg->alpha() : 0.0f; },
                                      [cg](float a) {
                                          if (cg) cg->SetAlpha(a);
                                      },
                                      1.0f, duration_anim));
    switch (type) {
        case animType::moveIn_x:
            // The zero-length tween puts the panel 100 units right of posi_ini, and the timed one
            // brings it back.
            seq_open.Join(Tweens::To<glm::vec3>(getPosition, setPosition, posi_ini + glm::vec3(moveDis, 0.0f, 0.0f), 0.0f));
            seq_open.Join(Tweens::To<glm::vec3>(getPosition, setPosition, posi_ini, duration_anim));
            break;
        case animType::moveIn_y:
            seq_open.Join(Tweens::To<glm::vec3>(getPosition, setPosition, posi_ini + glm::vec3(0.0f, -moveDis, 0.0f), 0.0f));
            seq_open.Join(Tweens::To<glm::vec3>(getPosition, setPosition, posi_ini, duration_anim));
            break;
        case animType::scaleIn:
            seq_open.Join(Tweens::To<glm::vec3>(getScale, setScale, glm::vec3(scale_ini), 0.0f));
            // OutBack overshoots, so the scale runs from 2 to slightly under 1 before settling at
            // 1.
            seq_open.Join(Tweens::To<glm::vec3>(getScale, setScale, glm::vec3(1.0f), duration_anim).SetEase(engine::Ease::OutBack));
            break;
        default:
            break;
    }
    // Auto-kill is off so that a finished sequence can be restarted, and the pause leaves starting
    // it to Open.
    seq_open.SetAutoKill(false).SetLink(object().Watch()).Pause();
}
