#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "engine/uikit/UiArea.h"
#include "engine/uikit/UiRect.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// The base of the indicators: screen-space widgets that follow a world object by projecting its
// position to the screen every frame. Handed out and taken back by UI_PoolManager.
class UI_Gauge : public engine::Component {
public:
    // The followed world object; empty while the indicator is free.
    engine::Ref<engine::SceneObject> target;
    // Screen offset from the projected target at zoom factor 1, in the screens' reference units (pixels at
    // the reference size).
    glm::vec3 offset{0.0f};
    // The indicator's own screen rectangle, taken on its first frame (when it returns at the edge).
    engine::Ref<engine::UiRect> uiRectTransform;
    // Whether it gives itself back when it leaves the screen (set by its template).
    bool ToOFF_atScreenOut = false;

    // Shows the indicator (starting its follow routine when it was hidden), then sets target and offset.
    virtual void Initialize(engine::Transform& _target, glm::vec3 _offset);
    // Starts the follow routine; nobody waits for it.
    virtual void StartFollowTarget();
    // Projects the target and puts the indicator there, offset by the zoom factor times `offset` (in the
    // screens' reference units); while the target is on screen, the indicator's rectangle is kept on the
    // screen above the footer and is moved down clear of the header's widgets.
    virtual void SetPosition();
    // Gives the indicator back when it has left the screen's bounds (only when ToOFF_atScreenOut).
    virtual void OffScreenCheck();
    // Clears the target and hides the indicator; the pool may hand it out again.
    virtual void Return();

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    // How far the indicator's rectangle reaches below-left and above-right of its position, in pixels.
    struct Reach {
        glm::vec2 below{0.0f};
        glm::vec2 above{0.0f};
    };

    engine::Task<> FollowTarget();
    Reach ReachAround() const;
    // `at` moved just enough that the indicator's rectangle lies inside `area`.
    glm::vec3 KeptInside(glm::vec3 at, const engine::UiArea& area) const;
    // `at` moved down just enough that the indicator's rectangle overlaps none of `areas`.
    glm::vec3 KeptClearOf(glm::vec3 at, const std::vector<engine::UiArea>& areas) const;
};
