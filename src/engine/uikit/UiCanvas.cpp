/*
 * Fits UI trees to the screen and tracks which canvases are enabled. OnEnable and OnDisable keep
 * the shared registry, and Active turns it into drawing order. LayoutAll follows that order, and
 * SyncTree sets a canvas's own transform before laying out the children that depend on it.
 */
#include "engine/uikit/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine {

float UiCanvas::scaleFactor() const {
    const glm::vec2 screen = Screen::size();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const glm::vec2 ratio = screen / referenceResolution;
    if (scaleMode == ScaleMode::Expand) return std::min(ratio.x, ratio.y);
    // Blending logarithms weighs halving and doubling equally: ratios 0.5 and 1 with match 0.5
    // give 2^-0.5, about 0.71, where Expand gives 0.5.
    const float w = std::log2(ratio.x);
    const float h = std::log2(ratio.y);
    return std::exp2(w + (h - w) * match);
}

glm::vec2 UiCanvas::size() const { return Screen::size() / scaleFactor(); }

void UiCanvas::Apply() {
    const glm::vec2 screen = Screen::size();
    const float s = scaleFactor();
    const glm::vec3 position(screen * 0.5f, 0.0f);
    const glm::vec3 scale(s, s, 1.0f);
    Transform& t = transform();
    // Writes just the values that differ, so an unchanged screen sets nothing.
    if (t.localPosition() != position) t.SetLocalPosition(position);
    if (t.localScale() != scale) t.SetLocalScale(scale);
    if (t.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (pivot() != glm::vec2(0.5f)) SetPivot(glm::vec2(0.5f));
}

void UiCanvas::SyncTree() {
    Apply();
    SyncChildren();
}

std::vector<Ref<UiCanvas>>& UiCanvas::Registry() {
    static std::vector<Ref<UiCanvas>> canvases;
    return canvases;
}

std::vector<UiCanvas*> UiCanvas::Active() {
    auto& r = Registry();
    std::erase_if(r, [](const Ref<UiCanvas>& c) { return !c; });
    std::vector<UiCanvas*> out;
    for (const Ref<UiCanvas>& c : r)
        if (c->isActiveAndEnabled()) out.push_back(c.get());
    // The sort must be stable: registry order is enabling order, which decides among equal
    // sortOrder values.
    std::stable_sort(out.begin(), out.end(), [](const UiCanvas* a, const UiCanvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void UiCanvas::LayoutAll() {
    for (UiCanvas* c : Active()) c->SyncTree();
}

void UiCanvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.emplace_back(this);
}

void UiCanvas::OnDisable() { std::erase(Registry(), this); }
void UiCanvas::OnDestroyed() { std::erase(Registry(), this); }

}  // namespace engine
