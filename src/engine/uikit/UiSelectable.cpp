/*
 * Tracks whether a control is held and whether it may react, which depends on its own flag and on
 * the enabled groups from its object up to the root.
 */
#include "engine/uikit/UiSelectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiGroupAlpha.h"

namespace engine {

bool UiSelectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const SceneObject* o = &object(); o; o = o->parent())
        for (const UiGroupAlpha* g : o->GetComponents<UiGroupAlpha>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void UiSelectable::OnPointerDown(const UiPointer&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    pressed_ = true;
}

// Cleared without any check, so a control disabled while held still lets go.
void UiSelectable::OnPointerUp(const UiPointer&) { pressed_ = false; }

void UiSelectable::OnPointerClick(const UiPointer&) {}

void UiSelectable::OnDrag(const UiPointer&) {}

}  // namespace engine
