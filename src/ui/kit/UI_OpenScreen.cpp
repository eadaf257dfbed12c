/*
 * Puts the cover up at full opacity, swaps its status text while the save will not load, and
 * finally tweens it to transparent and switches it off. The fade works on the group alpha that
 * ScreenON looks up, so ScreenON has to come first.
 */
#include "ui/kit/UI_OpenScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

void UI_OpenScreen::ScreenON() {
    if (!CG) CG = engine::Ref<engine::UiGroupAlpha>(object().GetComponent<engine::UiGroupAlpha>());
    CG->SetAlpha(1.0f);
    object().SetActive(true);
}

void UI_OpenScreen::ShowStoreProblem(const engine::StoreProblem& problem) {
    if (engine::UiText* status = text_status.get())
        status->SetText(problem.empty() ? kLoading : "Can't save: " + problem.reason + ".\nRetrying...");
    if (engine::UiText* file = text_file.get()) file->SetText(problem.file);
}

void UI_OpenScreen::ScreenFeedOut() {
    engine::Ref<engine::UiGroupAlpha> cg = CG;
    engine::Ref<UI_OpenScreen> self(this);
    engine::Tweens::To<float>([cg] { return cg ? cg->alpha() : 0.0f; },
                              [cg](float a) {
                                  if (cg) cg->SetAlpha(a);
                              },
                              0.0f, duration)
        .SetLink(object().Watch())
        .OnComplete([self] {
            // Deactivated only once the alpha has reached 0, so the fade stays visible throughout.
            if (self) self->object().SetActive(false);
        });
}
