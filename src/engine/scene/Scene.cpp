/*
 * Drives components from registration to release. Once a registered component's object is active
 * and no build is open, it is created and enabled, then queued for its first-frame hook, after
 * which the frame and late stages may call it. Destruction takes two steps: hooks run and flags
 * are set at once, but memory stays until Cleanup, so the raw pointers in the lists stay readable
 * in between. A component's state flags change before the hook they belong to, because hooks may
 * call back into the scene.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/task/TaskScheduler.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() : previous_(g_current) { g_current = this; }

Scene::~Scene() {
    Clear();
    if (g_current == this) g_current = previous_;
}

Scene& Scene::Current() { return *g_current; }
bool Scene::HasCurrent() { return g_current != nullptr; }

template <typename Fn>
void Scene::InvokeWith(Component& c, Fn&& fn) {
    TaskScheduler::OwnerScope scope(c.life_);
    // A throwing hook is logged and the caller's loop carries on; an OnEnable that threw still
    // gets its OnDisable later.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown error in a component hook");
    }
}

void Scene::Invoke(Component& c, void (Component::*hook)()) {
    InvokeWith(c, [&] { (c.*hook)(); });
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *obj;
    ref.parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    return ref;
}

SceneObject& Scene::Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent, std::string name) {
    BuildScope scope(*this);
    SceneObject& root = CreateObject(std::move(name), parent);
    if (objectTemplate) objectTemplate(root);
    return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }
Scene::BuildScope::~BuildScope() {
    // Only the outermost scope flushes: with two nested, the depth goes 2 to 1 without a flush,
    // then 1 to 0 with one.
    if (--scene_.buildDepth_ == 0) scene_.FlushBuild();
}

void Scene::FlushBuild() {
    // Hooks may add components; those are queued behind and handled in the same pass.
    for (std::size_t i = 0; i < buildQueue_.size(); ++i) {
        Component* c = buildQueue_[i];
        // An entry whose object is inactive is dropped with the queue; PropagateActivation creates
        // it when the object becomes active.
        if (!c->destroyed_ && !c->created_ && c->object_->activeInHierarchy()) ComponentBecameLive(c);
    }
    buildQueue_.clear();
}

void Scene::Register(Component* c) {
    registry_.push_back(c);
    frameHooked_.push_back(c);
    lateHooked_.push_back(c);
    if (building()) {
        buildQueue_.push_back(c);
    } else if (c->object_->activeInHierarchy()) {
        ComponentBecameLive(c);
    }
}

void Scene::ComponentBecameLive(Component* c) {
    if (c->created_ || c->destroyed_) return;
    // Set before PreCreate and OnCreate, so a hook that toggles activation cannot start creation a
    // second time.
    c->created_ = true;
    if (!c->PreCreate()) {
        // Removed before any hook.
        c->destroyed_ = true;
        c->life_.End();
        dirty_ = true;
        return;
    }
    Invoke(*c, &Component::OnCreate);
    if (!c->destroyed_) EnableIfReady(c);
}

void Scene::EnableIfReady(Component* c) {
    if (c->destroyed_ || !c->created_ || !c->enabled_ || c->enabledCalled_ || !c->object_->activeInHierarchy())
        return;
    c->enabledCalled_ = true;
    Invoke(*c, &Component::OnEnable);
    // A component switched off and on before its first frame is already in the list; the search
    // keeps it from being queued twice.
    if (!c->started_ && !c->destroyed_ &&
        std::find(pendingStart_.begin(), pendingStart_.end(), c) == pendingStart_.end())
        pendingStart_.push_back(c);
}

void Scene::DisableIfEnabled(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    Invoke(*c, &Component::OnDisable);
}

void Scene::DestroyComponent(Component* c) {
    if (c->destroyed_) return;
    DisableIfEnabled(c);
    // OnDisable may itself have destroyed the component; that inner call has finished the job, and
    // going on would run OnDestroyed twice.
    if (c->destroyed_) return;
    c->destroyed_ = true;
    if (c->created_) Invoke(*c, &Component::OnDestroyed);
    // Ended after OnDestroyed, so a Ref to the component still resolves inside that hook.
    c->life_.End();
    dirty_ = true;
}

void Scene::DestroyObject(SceneObject* o) {
    if (o->destroyed_) return;
    for (std::size_t i = 0; i < o->children_.size(); ++i) DestroyObject(o->children_[i].get());
    for (std::size_t i = 0; i < o->components_.size(); ++i) DestroyComponent(o->components_[i].get());
    o->destroyed_ = true;
    o->life_.End();
    dirty_ = true;
}

SceneObject* Scene::Find(const std::string& name) const {
    for (const auto& r : roots_) {
        if (r->destroyed_ || !r->activeSelf_) continue;
        if (r->name_ == name) return r.get();
    }
    for (const auto& r : roots_) {
        if (r->destroyed_ || !r->activeSelf_) continue;
        if (auto* f = r->FindChild(name); f && f->activeInHierarchy()) return f;
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::roots() const {
    std::vector<SceneObject*> out;
    for (const auto& r : roots_)
        if (!r->destroyed_) out.push_back(r.get());
    return out;
}

void Scene::RunFirstFrameHooks() {
    // Components enabled during these hooks wait for the next frame.
    std::vector<Component*> due;
    due.swap(pendingStart_);
    for (Component* c : due) {
        // started_ filters repeats: a component disabled and re-enabled by an earlier hook in this
        // loop is queued again while still in due, starts now, and is skipped next frame.
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(c);
            continue;
        }
        c->started_ = true;
        Invoke(*c, &Component::OnFirstFrame);
    }
}

void Scene::RunHookList(std::vector<Component*>& list, bool Component::*noHook, bool Component::*paused,
                        void (Component::*hook)()) {
    // Components added by the hooks wait for the next frame.
    const std::size_t n = list.size();
    bool drop = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->*noHook) {
            drop = true;
        } else if (!(paused && c->*paused) && c->started_ && c->isActiveAndEnabled()) {
            Invoke(*c, hook);
            // The base hook sets the flag when called, so a component without an override is
            // called once and then dropped. An override that calls the base version is dropped
            // too.
            drop |= c->*noHook;
        }
    }
    if (drop) {
        // Only the first n entries are filtered, and only after the loop, so its indices hold:
        // with 5 entries, 2 of them on the base hook, and 1 added meanwhile, 4 remain.
        const auto end = list.begin() + static_cast<std::ptrdiff_t>(n);
        list.erase(std::remove_if(list.begin(), end, [noHook](Component* c) { return c->*noHook; }), end);
    }
}

void Scene::RunFrameHooks() {
    RunHookList(frameHooked_, &Component::noFrameHook_, &Component::frameHookPaused_, &Component::OnFrame);
}

void Scene::RunLateHooks() { RunHookList(lateHooked_, &Component::noLateHook_, nullptr, &Component::OnLateStep); }

void Scene::RunAppPause(bool paused) {
    const std::size_t n = registry_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c->isActiveAndEnabled()) InvokeWith(*c, [&] { c->OnAppPause(paused); });
    }
}

std::size_t Scene::liveComponentCount() const {
    std::size_t n = 0;
    for (Component* c : registry_)
        if (!c->destroyed_) ++n;
    return n;
}

// Run this between stages, not from a hook: RunHookList indexes up to a count taken at its start,
// and shrinking the list here would leave it reading entries that are gone.
void Scene::Cleanup() {
    if (!dirty_) return;
    dirty_ = false;
    auto dead = [](Component* c) { return c->destroyed_; };
    // The lists hold plain pointers, so they are purged before the sweep frees the components.
    registry_.erase(std::remove_if(registry_.begin(), registry_.end(), dead), registry_.end());
    frameHooked_.erase(std::remove_if(frameHooked_.begin(), frameHooked_.end(), dead), frameHooked_.end());
    lateHooked_.erase(std::remove_if(lateHooked_.begin(), lateHooked_.end(), dead), lateHooked_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
    buildQueue_.erase(std::remove_if(buildQueue_.begin(), buildQueue_.end(), dead), buildQueue_.end());

    std::function<void(std::vector<std::unique_ptr<SceneObject>>&)> sweep =
        [&](std::vector<std::unique_ptr<SceneObject>>& list) {
            list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return o->destroyed_; }),
                       list.end());
            for (auto& o : list) {
                auto& comps = o->components_;
                comps.erase(std::remove_if(comps.begin(), comps.end(), [](const auto& c) { return c->destroyed_; }),
                            comps.end());
                sweep(o->children_);
            }
        };
    sweep(roots_);
}

void Scene::DestroyNonPersistent() {
    // Children are not asked: only a root's flag counts, and a persistent root keeps its whole
    // tree.
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (!roots_[i]->persistent_) DestroyObject(roots_[i].get());
}

void Scene::Clear() {
    for (std::size_t i = 0; i < roots_.size(); ++i) DestroyObject(roots_[i].get());
    Cleanup();
}

}  // namespace engine
