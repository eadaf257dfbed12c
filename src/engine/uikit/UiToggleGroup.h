#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class UiToggle;

// Toggles of which at most one is on.
class UiToggleGroup : public Component {
public:
    // Whether the toggle that is on may be clicked off, leaving none on.
    bool allowSwitchOff = false;

    std::vector<UiToggle*> toggles() const;
    bool AnyTogglesOn() const;
    // Turns every member off (notifying each that changes).
    void SetAllTogglesOff();

private:
    friend class UiToggle;
    void Register(UiToggle* toggle);
    void Unregister(UiToggle* toggle);
    // A member turned on: the others turn off.
    void NotifyToggleOn(UiToggle* toggle);

    std::vector<Ref<UiToggle>> toggles_;
};

}  // namespace engine
