#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiSelectable.h"

namespace engine {

class UiToggleGroup;

// An on/off control. A click flips it (while interactable); in a group, turning one on turns the
// others off, and the one that is on cannot be clicked off unless the group allows it. Every change
// of the state, by click or by code, raises `onValueChanged` with the new state. `graphic` (the
// check mark) is shown while it is on.
class UiToggle : public UiSelectable {
public:
    Event<bool> onValueChanged;
    Ref<UiGraphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    UiToggleGroup* group() const { return group_.get(); }
    void SetGroup(UiToggleGroup* group);

    void OnPointerClick(const UiPointer& pointer) override;
    void OnDestroyed() override;

private:
    void Apply(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<UiToggleGroup> group_;
};

}  // namespace engine
