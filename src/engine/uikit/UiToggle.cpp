/*
 * Holds an on/off state whose changes all pass through Apply: it stores the state, updates the
 * mark, has the group turn the other members off, then raises the event. Listeners of a toggle
 * turned on therefore find its siblings already off.
 */
#include "engine/uikit/UiToggle.h"

#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiToggleGroup.h"

namespace engine {

void UiToggle::SetIsOn(bool on) { Apply(on, true); }
void UiToggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void UiToggle::Apply(bool on, bool notify) {
    if (on == isOn_) {
        ShowGraphic();
        return;
    }
    isOn_ = on;
    ShowGraphic();
    // Skipping the notification silences this toggle alone; siblings the group turns off still
    // raise their own events.
    if (on)
        if (UiToggleGroup* g = group_.get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void UiToggle::ShowGraphic() {
    if (UiGraphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void UiToggle::SetGroup(UiToggleGroup* group) {
    if (group_.get() == group) return;
    if (UiToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = Ref<UiToggleGroup>(group);
    if (group) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void UiToggle::OnPointerClick(const UiPointer& pointer) {
    UiSelectable::OnPointerClick(pointer);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isOn_)
        if (UiToggleGroup* g = group_.get(); g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void UiToggle::OnDestroyed() {
    if (UiToggleGroup* g = group_.get()) g->Unregister(this);
}

}  // namespace engine
