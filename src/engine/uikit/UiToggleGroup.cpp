/*
 * Keeps the member list that toggles join and leave through SetGroup, and turns the others off
 * when one turns on. Loops run over the copy from toggles(), so listeners may change the
 * membership meanwhile.
 */
#include "engine/uikit/UiToggleGroup.h"

#include <algorithm>

#include "engine/uikit/UiToggle.h"

namespace engine {

std::vector<UiToggle*> UiToggleGroup::toggles() const {
    std::vector<UiToggle*> out;
    for (const auto& t : toggles_)
        if (t) out.push_back(t.get());
    return out;
}

bool UiToggleGroup::AnyTogglesOn() const {
    for (UiToggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

void UiToggleGroup::SetAllTogglesOff() {
    for (UiToggle* t : toggles()) t->SetIsOn(false);
}

void UiToggleGroup::Register(UiToggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.emplace_back(toggle);
}

void UiToggleGroup::Unregister(UiToggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<UiToggle>& t) { return !t || t.get() == toggle; });
}

// The recursion ends here, because a toggle being turned off does not call its group.
void UiToggleGroup::NotifyToggleOn(UiToggle* toggle) {
    for (UiToggle* t : toggles())
        if (t != toggle && t->isOn()) t->SetIsOn(false);
}

}  // namespace engine
