#pragma once
#include "engine/event/Event.h"
#include "engine/uikit/UiSelectable.h"

namespace engine {

// A pressable control: a click (press and release on it) raises `onClick` while it is interactable.
class UiButton : public UiSelectable {
public:
    Event<> onClick;

    void OnPointerClick(const UiPointer& pointer) override;
};

}  // namespace engine
