/*
 * Passes enable, disable and destroy requests to the owning object's scene, which runs the
 * matching hooks.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (destroyed_ || enabled_ == enabled) return;
    enabled_ = enabled;
    // Before creation only the flag changes; the scene reads it later, in EnableIfReady after
    // OnCreate.
    if (!created_) return;
    if (enabled) object_->scene().EnableIfReady(this);
    else object_->scene().DisableIfEnabled(this);
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && created_ && enabled_ && object_->activeInHierarchy();
}

void Component::Destroy() { object_->scene().DestroyComponent(this); }

}  // namespace engine
