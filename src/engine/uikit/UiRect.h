#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/uikit/UiArea.h"

namespace engine {

// The rectangle of a UI element, laid out inside its parent's rectangle.
//
// Anchors are shares of the parent's rectangle (0,0 its lower-left corner, 1,1 its upper-right).
// The element's size is the anchors' span of the parent plus `sizeDelta`; the pivot (a share of the
// element's own size) is the point the transform's position places, rotates and scales about.
// UI space is y up; a canvas maps it to screen pixels, so world positions of UI elements are
// screen pixels from the lower-left corner.
//
// The transform's local position stays the truth (tweens move it). The anchored position is the
// pivot's offset from the anchor reference point; it is kept when the parent's size changes (the
// canvas re-lays the tree out every frame) and when anchors, pivot or size change here.
class UiRect : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v) { SetAnchors(v, anchorMax_); }
    void SetAnchorMax(glm::vec2 v) { SetAnchors(anchorMin_, v); }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);

    glm::vec2 anchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);

    // Anchored at one point of the parent with a fixed size; pivot and anchor point alike.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 anchoredPosition = glm::vec2(0.0f));
    // Spread over the parent, inset from its lower-left by `minInset` and from its upper-right by `maxInset`.
    void Stretch(glm::vec2 minInset = glm::vec2(0.0f), glm::vec2 maxInset = glm::vec2(0.0f));

    // Width and height in local units.
    virtual glm::vec2 size() const;
    // The rectangle in local space (the pivot at the origin).
    UiArea rect() const;
    UiRect* parentRect() const;

    // World points (screen pixels) of local points, and the corners: lower-left, upper-left,
    // upper-right, lower-right.
    glm::vec3 LocalToWorld(glm::vec2 local) const;
    std::array<glm::vec3, 4> WorldCorners() const;
    // The bounds of the corners on screen.
    UiArea ScreenArea() const;

    // The local point under a screen point, on the element's plane; false when the plane is edge-on.
    bool ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // Re-applies the anchored positions of this element and its descendants after size changes.
    virtual void SyncTree();

protected:
    void SyncChildren();

private:
    glm::vec2 AnchorReference() const;
    void Sync();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    // The anchor reference point and parent that the local position was last placed against.
    glm::vec2 reference_{0.0f};
    const SceneObject* referenceParent_ = nullptr;
    bool placed_ = false;
};

}  // namespace engine
