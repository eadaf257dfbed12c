/*
 * Writes the reason before showing the line, so an older reason does not appear with it.
 */
#include "ui/hud/UI_SaveNotice.h"

#include "engine/scene/SceneObject.h"

void UI_SaveNotice::Show(const engine::StoreProblem& problem) {
    if (engine::UiText* text = text_notice.get())
        text->SetText(problem.empty() ? "" : "Progress is not being saved:\n" + problem.reason);
    object().SetActive(!problem.empty());
}
