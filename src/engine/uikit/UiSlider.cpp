/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. A pointer
 * position becomes a share of the track and then a value, and changes of value pass through Apply,
 * which clamps, moves the visuals and then notifies.
 */
#include "engine/uikit/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiRect.h"

namespace engine {

float UiSlider::Clamp(float v) const {
    // NaN would pass through std::clamp unchanged, since its comparisons are all false.
    if (std::isnan(v)) v = minValue_;
    // The range may run backwards, while std::clamp needs its lower bound first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void UiSlider::Apply(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // An unchanged value can still need a new position: 5 moves from 0.5 to 0.25 when the
        // range 0 to 10 becomes 0 to 20.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    // Listeners run last, so they find the value and the visuals already up to date.
    if (notify) onValueChanged.Invoke(value_);
}

void UiSlider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(value_);
}

void UiSlider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float UiSlider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void UiSlider::SetNormalizedValue(float share) { SetValue(minValue_ + (maxValue_ - minValue_) * share); }

void UiSlider::OnCreate() { UpdateVisuals(); }

void UiSlider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
    if (UiRect* fill = fillRect.get()) {
        glm::vec2 min(0.0f), max(1.0f);
        if (reversed)
            min[axis] = 1.0f - n;
        else
            max[axis] = n;
        fill->SetAnchors(min, max);
    }
    if (UiRect* handle = handleRect.get()) {
        glm::vec2 min(0.0f), max(1.0f);
        // Equal anchors pin the handle to a point along the track, while it still spans its parent
        // across it.
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void UiSlider::FollowPointer(const UiPointer& pointer) {
    const UiRect* area = nullptr;
    // The handle's parent is preferred as the track, then the fill's parent, then the slider's own
    // rectangle.
    if (handleRect) area = handleRect->parentRect();
    if (!area && fillRect) area = fillRect->parentRect();
    if (!area) area = object().GetComponent<UiRect>();
    if (!area) return;
    glm::vec2 local;
    if (!area->ScreenPointToLocal(pointer.position, local)) return;
    const UiArea r = area->rect();
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float length = r.size()[axis];
    if (length <= 0.0f) return;
    float share = std::clamp((local[axis] - r.min[axis]) / length, 0.0f, 1.0f);
    if (reversed) share = 1.0f - share;
    SetNormalizedValue(share);
}

void UiSlider::OnPointerDown(const UiPointer& pointer) {
    UiSelectable::OnPointerDown(pointer);
    // The base handler reports nothing back, so the same test is repeated before the value moves.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FollowPointer(pointer);
}

void UiSlider::OnDrag(const UiPointer& pointer) {
    UiSelectable::OnDrag(pointer);
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    FollowPointer(pointer);
}

}  // namespace engine
