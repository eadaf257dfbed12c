#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiPointer.h"

namespace engine {

class UiGraphic;

// The base of the UI controls: an interactable flag and the pointer handlers that the event system
// calls on the control under the pointer (the nearest one above the graphic that was hit). The
// handlers are called whatever the flag says; each control decides what a press does when it is not
// interactable. Subclasses override them and pass them on to the base.
class UiSelectable : public Component {
public:
    // The control's own flag.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The own flag, and no group above turns interaction off.
    bool IsInteractable() const;

    // The graphic that shows the disabled look (none: the first graphic on the control's object).
    Ref<UiGraphic> targetGraphic;
    // Multiplies the target graphic's colour while not interactable.
    glm::vec4 disabledTint{0.72f, 0.72f, 0.72f, 0.85f};

    // Held down by a pointer that went down on it.
    bool pressed() const { return pressed_; }

    virtual void OnPointerDown(const UiPointer& pointer);
    virtual void OnPointerUp(const UiPointer& pointer);
    // A release over the control that the same pointer went down on.
    virtual void OnPointerClick(const UiPointer& pointer);
    // The pointer moved while held down on the control.
    virtual void OnDrag(const UiPointer& pointer);

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
