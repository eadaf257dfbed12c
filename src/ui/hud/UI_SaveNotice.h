#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/store/StoreProblem.h"
#include "engine/uikit/UiText.h"

// A small line over the play field while saves do not land: progress is not being saved, and why. Hidden
// at start and once a save lands again.
class UI_SaveNotice : public engine::Component {
public:
    // The line (set in the scene).
    engine::Ref<engine::UiText> text_notice;

    // Shows what keeps saves from landing; an empty problem hides the line.
    void Show(const engine::StoreProblem& problem);
};
