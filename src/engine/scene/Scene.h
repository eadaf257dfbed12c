#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// Builds an object tree under the root it is given.
using ObjectTemplate = std::function<void(SceneObject& root)>;

// Owns the scene objects and calls the component hooks in creation order.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Current();
    static bool HasCurrent();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds a tree from a template; creation hooks run after the template has set every field.
    SceneObject& Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr,
                             std::string name = "Object");

    // Defers creation hooks while alive (a whole scene or template is built first).
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& scene_;
    };

    // First live, active object with that name (depth first from the roots).
    SceneObject* Find(const std::string& name) const;
    std::vector<SceneObject*> roots() const;
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (!r->destroyed_)
                if (auto* t = r->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_)
            if (!r->destroyed_)
                for (auto* t : r->template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Frame stages (called by the frame loop).
    void RunFirstFrameHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void RunAppPause(bool paused);
    // Frees what was destroyed.
    void Cleanup();
    // Destroys every object not marked persistent.
    void DestroyNonPersistent();
    // Destroys everything.
    void Clear();

    // Calls a hook of one component with the component as the owner of routines it starts; errors are logged.
    static void Invoke(Component& c, void (Component::*hook)());
    template <typename Fn>
    static void InvokeWith(Component& c, Fn&& fn);

    std::size_t liveComponentCount() const;

private:
    friend class SceneObject;
    friend class Component;
    void Register(Component* c);
    void ComponentBecameLive(Component* c);
    void EnableIfReady(Component* c);
    void DisableIfEnabled(Component* c);
    void DestroyComponent(Component* c);
    void DestroyObject(SceneObject* o);
    void FlushBuild();
    // Calls the hook on the list's started, active components that have not paused it (paused may be
    // null); drops those found to have the base hook.
    void RunHookList(std::vector<Component*>& list, bool Component::*noHook, bool Component::*paused,
                     void (Component::*hook)());
    bool building() const { return buildDepth_ > 0; }

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> registry_;       // creation order
    // The registry less the components known not to override OnFrame / OnLateStep, in the same order.
    std::vector<Component*> frameHooked_;
    std::vector<Component*> lateHooked_;
    std::vector<Component*> pendingStart_;   // awaiting OnFirstFrame
    std::vector<Component*> buildQueue_;     // awaiting creation hooks
    bool dirty_ = false;
    int buildDepth_ = 0;
    Scene* previous_ = nullptr;
};

}  // namespace engine
