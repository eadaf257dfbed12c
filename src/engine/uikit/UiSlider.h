#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Ref.h"
#include "engine/uikit/UiSelectable.h"

namespace engine {

class UiRect;

// A value in [minValue, maxValue] (whole numbers when asked) chosen by pressing or dragging along the
// slider. Every change of the value, by the pointer or by code through SetValue, raises
// `onValueChanged` with the new value; SetValueWithoutNotify does not. The fill rectangle stretches
// from the start to the value and the handle sits at the value (both optional, anchored inside their
// parents, which are the area the pointer is measured in).
class UiSlider : public UiSelectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    Direction direction = Direction::LeftToRight;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // The value is clamped again (and may notify) after each of these.
    void SetRange(float minValue, float maxValue);
    void SetWholeNumbers(bool whole);

    float value() const { return value_; }
    void SetValue(float value) { Apply(value, true); }
    void SetValueWithoutNotify(float value) { Apply(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnCreate() override;

    // Puts fill and handle where the value says.
    void UpdateVisuals();

private:
    void Apply(float value, bool notify);
    float Clamp(float value) const;
    void FollowPointer(const UiPointer& pointer);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace engine
