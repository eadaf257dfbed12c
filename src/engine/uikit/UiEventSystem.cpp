/*
 * Finds the graphic under a screen point and turns press, move and release into calls on one
 * control. Raycast lays the canvases out, then walks them in drawing order, and ControlAt climbs
 * from the hit to a control. A press stores that control in the pointer's state, and later moves
 * and the release go to it wherever the pointer is by then. The state lives in one static map
 * keyed by pointer id.
 */
#include "engine/uikit/UiEventSystem.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiSelectable.h"

namespace engine {
namespace {

struct PointerState {
    Ref<UiSelectable> pressed;
    glm::vec2 pressPosition{0.0f};
    glm::vec2 last{0.0f};
    bool down = false;
};

std::map<std::int64_t, PointerState>& Pointers() {
    static std::map<std::int64_t, PointerState> pointers;
    return pointers;
}

// Visits parents before children and lets a later hit replace an earlier one, so what remains is
// the graphic drawn last. An inactive object or a group that lets the pointer through ends the
// walk for its whole subtree. Children are tested even when the point lies outside their parent.
void Walk(SceneObject& o, glm::vec2 screen, UiGraphic*& hit) {
    if (!o.activeSelf()) return;
    UiRect* rect = nullptr;
    for (const auto& c : o.components()) {
        if (!c->IsAlive()) continue;
        if (auto* g = dynamic_cast<UiGroupAlpha*>(c.get()))
            if (g->enabled() && !g->blocksRaycasts) return;
        if (!rect) rect = dynamic_cast<UiRect*>(c.get());
    }
    if (rect) {
        bool inside = false, tested = false;
        for (const auto& c : o.components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            auto* g = dynamic_cast<UiGraphic*>(c.get());
            if (!g || !g->raycastTarget) continue;
            // The rectangle is tested once per object, and just when some graphic on it can catch
            // the pointer.
            if (!tested) {
                inside = rect->ContainsScreenPoint(screen);
                tested = true;
            }
            if (inside) hit = g;
        }
    }
    for (SceneObject* child : o.children()) Walk(*child, screen, hit);
}

// An exception from a handler is logged and stops here, so a throwing OnPointerUp does not prevent
// the click after it. Callers update the pointer state before calling, and don't touch it
// afterwards, as a handler may call Reset.
template <typename Fn>
void Call(UiSelectable& control, Fn&& fn) {
    TaskScheduler::OwnerScope scope(control.Watch());
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("unknown error in a UI pointer handler");
    }
}

}  // namespace

UiGraphic* UiEventSystem::Raycast(glm::vec2 screen) {
    UiCanvas::LayoutAll();
    UiGraphic* hit = nullptr;
    for (UiCanvas* canvas : UiCanvas::Active()) {
        bool blocked = false;
        // Walk starts at the canvas, so groups above it have to be checked here.
        for (const SceneObject* p = canvas->object().parent(); p && !blocked; p = p->parent())
            for (const UiGroupAlpha* g : p->GetComponents<UiGroupAlpha>())
                if (g->enabled() && !g->blocksRaycasts) blocked = true;
        if (!blocked) Walk(canvas->object(), screen, hit);
    }
    return hit;
}

UiSelectable* UiEventSystem::ControlAt(glm::vec2 screen) {
    UiGraphic* hit = Raycast(screen);
    if (!hit) return nullptr;
    for (SceneObject* o = &hit->object(); o; o = o->parent())
        for (UiSelectable* s : o->GetComponents<UiSelectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

bool UiEventSystem::IsPointerOverUi(glm::vec2 screen) { return Raycast(screen) != nullptr; }

bool UiEventSystem::IsPointerOverUi(std::int64_t pointerId) {
    auto& pointers = Pointers();
    // Uses find, because operator[] would add an entry for an unknown pointer.
    auto it = pointers.find(pointerId);
    return it != pointers.end() && IsPointerOverUi(it->second.last);
}

void UiEventSystem::PointerDown(glm::vec2 screen, std::int64_t pointerId) {
    PointerState& p = Pointers()[pointerId];
    p.down = true;
    p.pressPosition = screen;
    p.last = screen;
    p.pressed = Ref<UiSelectable>(ControlAt(screen));
    if (UiSelectable* control = p.pressed.get()) {
        const UiPointer e{pointerId, screen, screen, glm::vec2(0.0f)};
        Call(*control, [&] { control->OnPointerDown(e); });
    }
}

void UiEventSystem::PointerMove(glm::vec2 screen, std::int64_t pointerId) {
    PointerState& p = Pointers()[pointerId];
    const glm::vec2 delta = screen - p.last;
    // Stored even while nothing is held, so that the test by pointer id knows a hovering position.
    p.last = screen;
    if (!p.down || delta == glm::vec2(0.0f)) return;
    if (UiSelectable* control = p.pressed.get()) {
        const UiPointer e{pointerId, screen, p.pressPosition, delta};
        Call(*control, [&] { control->OnDrag(e); });
    }
}

void UiEventSystem::PointerUp(glm::vec2 screen, std::int64_t pointerId) {
    PointerState& p = Pointers()[pointerId];
    const glm::vec2 delta = screen - p.last;
    p.last = screen;
    if (!p.down) return;
    p.down = false;
    UiSelectable* control = p.pressed.get();
    // Cleared before the handlers run, so the press is over whatever they do.
    p.pressed.Reset();
    if (!control) return;
    const UiPointer e{pointerId, screen, p.pressPosition, delta};
    Call(*control, [&] { control->OnPointerUp(e); });
    // OnPointerUp may have destroyed, hidden or moved the control, so its life and the hit are
    // checked anew.
    if (control->IsAlive() && ControlAt(screen) == control) Call(*control, [&] { control->OnPointerClick(e); });
}

void UiEventSystem::Tap(glm::vec2 screen, std::int64_t pointerId) {
    PointerDown(screen, pointerId);
    PointerUp(screen, pointerId);
}

void UiEventSystem::Reset() { Pointers().clear(); }

}  // namespace engine
