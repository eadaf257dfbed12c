#pragma once
#include "engine/scene/Lifetime.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;

// Behaviour attached to a scene object. The scene calls the hooks:
//   OnCreate       once, when the object is first active in the hierarchy (after the template has built it)
//   OnEnable       each time the component becomes enabled and active
//   OnFirstFrame   once, before its first OnFrame
//   OnFrame        every frame, in creation order
//   OnLateStep     every frame, after the tweens
//   OnDisable / OnDestroyed, OnAppPause(paused), contacts and clicks (physics and input).
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created, alive and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool IsAlive() const { return life_.Alive(); }
    LifeWatch Watch() const { return life_.Watch(); }
    // Removes this component: it gets no further hooks, references to it read as absent.
    void Destroy();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFirstFrame() {}
    // The base versions note that they are not overridden, so the frame loop and the contact delivery stop
    // calling them.
    virtual void OnFrame() { noFrameHook_ = true; }
    virtual void OnLateStep() { noLateHook_ = true; }
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) { noTriggerEnterHook_ = true; }
    virtual void OnTriggerStay(Collider& /*other*/) { noTriggerStayHook_ = true; }
    virtual void OnCollisionEnter(Collider& /*other*/) { noCollisionEnterHook_ = true; }
    virtual void OnClick() {}

protected:
    Component() = default;
    // While paused the frame loop passes this component by: for one whose OnFrame has nothing to do until
    // something else wakes it.
    void PauseFrameHook(bool paused) { frameHookPaused_ = paused; }
    // Runs before OnCreate; returning false removes the component before it gets any hook (managers).
    virtual bool PreCreate() { return true; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class Collider;
    SceneObject* object_ = nullptr;
    Lifetime life_;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool destroyed_ = false;
    bool noFrameHook_ = false;
    bool noLateHook_ = false;
    bool frameHookPaused_ = false;
    bool noTriggerEnterHook_ = false;
    bool noTriggerStayHook_ = false;
    bool noCollisionEnterHook_ = false;
};

}  // namespace engine
