/*
 * Keeps the object tree and turns changes of activity into component hooks. An object counts as
 * active only if it and every ancestor are switched on and not destroyed, so SetActive and
 * SetParent compare that result before and after the change and call PropagateActivation only when
 * it flips. Destroyed children stay in the lists until the scene's Cleanup, which is why the child
 * lookups skip them.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), transform_(*this), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->destroyed_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    // Switching on a child of an inactive parent gives false before and after, so no hook runs
    // until an ancestor's activation reaches it.
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    if (before != after) PropagateActivation(after);
}

void SceneObject::PropagateActivation(bool nowActive) {
    // Hooks of this object first, then of its children; a child inactive by itself stays as it is.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            if (!c->created_) {
                if (!scene_.building()) scene_.ComponentBecameLive(c);
            } else {
                scene_.EnableIfReady(c);
            }
        } else {
            scene_.DisableIfEnabled(c);
        }
        // A hook may have destroyed this object; DestroyObject has then dealt with the rest.
        if (destroyed_) return;
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject* child = children_[i].get();
        if (!child->destroyed_ && child->activeSelf_) child->PropagateActivation(nowActive);
        if (destroyed_) return;
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    const bool wasActive = activeInHierarchy();
    const glm::vec3 worldPos = transform_.position();
    const glm::quat worldRot = transform_.rotation();
    const glm::vec3 worldScale = transform_.lossyScale();

    auto& from = parent_ ? parent_->children_ : scene_.roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;
    // Ownership is taken out before the erase; erasing the slot while it still owned this object
    // would delete it mid-call.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : scene_.roots_).push_back(std::move(self));

    if (keepWorldPose) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
        // Componentwise: world scale 2 under a parent of scale 4 gives local scale 0.5.
        transform_.SetLocalScale(worldScale / parentScale);
    } else {
        transform_.SetLocalPosition(transform_.localPosition());
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    for (const auto& c : children_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

int SceneObject::childCount() const {
    int n = 0;
    for (const auto& c : children_)
        if (!c->destroyed_) ++n;
    return n;
}

bool SceneObject::hasChildren() const {
    return std::any_of(children_.begin(), children_.end(), [](const auto& c) { return !c->destroyed_; });
}

SceneObject* SceneObject::GetChild(int index) const {
    int n = 0;
    // The index counts live children only: with the first of three destroyed, index 1 gives the
    // third. A negative or too large index gives nullptr.
    for (const auto& c : children_)
        if (!c->destroyed_ && n++ == index) return c.get();
    return nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (const auto& c : children_)
        if (!c->destroyed_ && c->name_ == name) return c.get();
    for (const auto& c : children_)
        if (!c->destroyed_)
            if (auto* found = c->FindChild(name)) return found;
    return nullptr;
}

void SceneObject::Destroy() { scene_.DestroyObject(this); }

void SceneObject::Attach(std::unique_ptr<Component> c) {
    // Set before Register, which reads the object's state and may run OnCreate and OnEnable at
    // once; storing the component first also lets those hooks find it with GetComponent.
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    scene_.Register(raw);
}

}  // namespace engine
