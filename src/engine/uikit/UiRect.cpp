/*
 * Computes an element's size and pivot position from its parent's rectangle, and converts between
 * local and screen points. Sizes are worked out on demand by asking up the parent chain, while
 * positions live in the transform and are corrected by Sync whenever the anchor reference point
 * has moved. The setters therefore read the anchored position first, change the layout values,
 * write the position back and then pass the change on to the children.
 */
#include "engine/uikit/UiRect.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/render/Screen.h"

namespace engine {

void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
    // Must be read before the anchors change, since the offset is measured against the old
    // reference point. The same holds in SetPivot and SetSizeDelta.
    const glm::vec2 kept = anchoredPosition();
    const glm::vec2 before = size();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(kept);
    // The children's reference points depend on this element's size and pivot, not on where it
    // stands, so an unchanged size leaves them valid.
    if (size() != before) SyncChildren();
}

void UiRect::SetPivot(glm::vec2 pivot) {
    const glm::vec2 kept = anchoredPosition();
    pivot_ = pivot;
    SetAnchoredPosition(kept);
    SyncChildren();  // the local rectangle moved around the origin
}

void UiRect::SetSizeDelta(glm::vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    const glm::vec2 kept = anchoredPosition();
    sizeDelta_ = sizeDelta;
    SetAnchoredPosition(kept);
    SyncChildren();
}

glm::vec2 UiRect::anchoredPosition() {
    Sync();
    return glm::vec2(transform().localPosition()) - reference_;
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    glm::vec3 p = transform().localPosition();
    const glm::vec2 target = reference_ + position;
    if (p.x != target.x || p.y != target.y) {
        p.x = target.x;
        p.y = target.y;
        transform().SetLocalPosition(p);
    }
}

void UiRect::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = anchor;
    sizeDelta_ = size;
    // With the flag cleared, Sync adopts the new reference point without shifting the local
    // position by the difference from the old one.
    placed_ = false;  // placed afresh: the given position is the truth
    SetAnchoredPosition(position);
    SyncChildren();
}

void UiRect::Stretch(glm::vec2 minInset, glm::vec2 maxInset) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    pivot_ = glm::vec2(0.5f);
    sizeDelta_ = -(minInset + maxInset);
    placed_ = false;
    // Insets of (10, 20) and (30, 40) in a 200 by 200 parent give a size delta of (-40, -60), so a
    // size of 160 by 140, and an offset of (-10, -10) from the parent's centre. The lower-left
    // corner then lies 10 and 20 inside the parent's.
    SetAnchoredPosition((minInset - maxInset) * 0.5f);
    SyncChildren();
}

// Recurses through the parents; an element whose direct parent has no UiRect is measured against
// the screen.
glm::vec2 UiRect::size() const {
    const UiRect* parent = parentRect();
    const glm::vec2 parentSize = parent ? parent->size() : Screen::size();
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

UiArea UiRect::rect() const {
    const glm::vec2 s = size();
    UiArea a;
    a.min = -pivot_ * s;
    a.max = a.min + s;
    return a;
}

UiRect* UiRect::parentRect() const {
    const SceneObject* parent = object().parent();
    return parent ? parent->GetComponent<UiRect>() : nullptr;
}

glm::vec2 UiRect::AnchorReference() const {
    UiArea parentArea;
    if (const UiRect* parent = parentRect())
        parentArea = parent->rect();
    else
        parentArea.max = Screen::size();
    // The pivot picks the point within the anchors' span. In a parent 200 wide with a centred
    // pivot, anchors 0 to 1 and a pivot of 0.25 give -100 + 200 * 0.25 = -50.
    const glm::vec2 span = anchorMax_ - anchorMin_;
    return parentArea.min + parentArea.size() * (anchorMin_ + span * pivot_);
}

// Moves the local position by as much as the reference point moved, which keeps the anchored
// offset and any change made directly to the transform. If the reference goes from 50 to 100, a
// local x of 40 becomes 90 and the offset stays -10.
void UiRect::Sync() {
    const glm::vec2 reference = AnchorReference();
    const SceneObject* parent = object().parent();
    if (placed_ && parent == referenceParent_ && reference != reference_) {
        glm::vec3 p = transform().localPosition();
        p.x += reference.x - reference_.x;
        p.y += reference.y - reference_.y;
        transform().SetLocalPosition(p);
    }
    // A first placement, or a new parent (whose move kept the world pose), takes the position as it is.
    reference_ = reference;
    referenceParent_ = parent;
    placed_ = true;
}

// The descent goes on only through children that have a UiRect.
void UiRect::SyncChildren() {
    for (SceneObject* child : object().children())
        if (UiRect* r = child->GetComponent<UiRect>()) r->SyncTree();
}

void UiRect::SyncTree() {
    Sync();
    SyncChildren();
}

glm::vec3 UiRect::LocalToWorld(glm::vec2 local) const {
    return transform().TransformPoint(glm::vec3(local, 0.0f));
}

std::array<glm::vec3, 4> UiRect::WorldCorners() const {
    const UiArea a = rect();
    const glm::mat4 m = transform().LocalToWorld();
    auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(a.min.x, a.min.y), at(a.min.x, a.max.y), at(a.max.x, a.max.y), at(a.max.x, a.min.y)};
}

UiArea UiRect::ScreenArea() const {
    UiArea area = UiArea::Nothing();
    for (const glm::vec3& corner : WorldCorners()) area.Include(glm::vec2(corner));
    return area;
}

bool UiRect::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
    // The screen ray runs along world z through the point; meet it with the element's z = 0 plane.
    const glm::mat4 inverse = glm::inverse(transform().LocalToWorld());
    const glm::vec3 origin = glm::vec3(inverse * glm::vec4(screen, 0.0f, 1.0f));
    const glm::vec3 direction = glm::vec3(inverse * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // The ray runs almost parallel to the element's plane, and dividing by this component would
    // give a huge or infinite t.
    if (std::abs(direction.z) < 1e-6f) return false;
    const float t = -origin.z / direction.z;
    local = glm::vec2(origin + direction * t);
    return true;
}

bool UiRect::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    // The order matters: local is left unset when the conversion fails, and the short circuit
    // keeps it from being read.
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

}  // namespace engine
