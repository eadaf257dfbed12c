/*
 * Raises onClick for a click, checking state after the base handler ran.
 */
#include "engine/uikit/UiButton.h"

namespace engine {

void UiButton::OnPointerClick(const UiPointer& pointer) {
    UiSelectable::OnPointerClick(pointer);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
