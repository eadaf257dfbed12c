/*
 * Joins a transform, child objects and components into one node of a tree that the scene owns from
 * its roots. Components enter through AddComponent, which hands them to the scene for their hooks,
 * and are found again by type on this object, down the tree or up it. Destroy runs the closing
 * hooks and marks the object, but its memory stays until the scene's Cleanup; code that keeps an
 * object across frames should hold a Ref, which then reads as empty.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A named node of the scene: a transform, ordered children and components.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    SceneObject* parent() const { return parent_; }
    // Moves this object under another parent (nullptr: a root), keeping its world pose when asked.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // Live children in order.
    std::vector<SceneObject*> children() const;
    int childCount() const;
    bool hasChildren() const;  // childCount() > 0 without counting them all
    SceneObject* GetChild(int index) const;
    SceneObject* FindChild(const std::string& name) const;  // direct children first, then deeper

    // Roots only: the object survives a scene reload.
    void MarkPersistent() { persistent_ = true; }
    bool persistent() const { return persistent_; }

    bool IsAlive() const { return life_.Alive(); }
    LifeWatch Watch() const { return life_.Watch(); }
    void Destroy();

    // On an active object outside a BuildScope, OnCreate and OnEnable run before this returns, so
    // fields set through the returned reference come too late for them; pass such values to the
    // constructor or open a BuildScope.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // Matches by dynamic_cast, so asking for a base class also finds derived components; the
    // earliest added wins.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level, so an inactive child hides its whole subtree.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (!child->destroyed_)
                if (auto* t = child->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Starts with this object itself and ignores activity, so a component on an inactive ancestor
    // is found too.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Unlike GetComponents, this still holds destroyed components until Cleanup; check IsAlive on
    // each.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children_)
            if (!child->destroyed_) child->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c);
    void PropagateActivation(bool nowActive);

    // What the physics and the frame loop read for every object comes first, together.
    Scene& scene_;
    // Not owned: the parent owns this object through children_. Null for a root.
    SceneObject* parent_ = nullptr;
    Transform transform_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    // Held by pointer so that objects keep their address when a list grows or SetParent moves
    // them; parent_ and each Ref rely on it.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime life_;
    std::string name_;
    std::string tag_ = "Untagged";
};

}  // namespace engine
