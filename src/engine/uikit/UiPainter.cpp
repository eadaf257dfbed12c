/*
 * Walks element trees depth first and lets each graphic append its quads to the batch, so the
 * order of the walk is the order of drawing. Group alphas multiply on the way down. Paint must lay
 * the canvases out before walking them, because the walk reads each element's rectangle and world
 * matrix as they stand.
 */
#include "engine/uikit/UiPainter.h"

#include "engine/render/Font.h"
#include "engine/scene/SceneObject.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiGraphic.h"
#include "engine/uikit/UiGroupAlpha.h"
#include "engine/uikit/UiSelectable.h"

namespace engine {
namespace {

// Alpha is passed by value, so a group fades its own element and descendants but not its siblings.
// The first pass over the components gathers everything before the second one emits, so a group
// alpha counts even when it comes after the graphic in the list.
void Walk(SceneObject& o, float alpha, UiBatch& batch) {
    if (!o.activeSelf()) return;
    UiRect* rect = nullptr;
    UiSelectable* selectable = nullptr;
    bool hasGraphic = false;
    for (const auto& c : o.components()) {
        if (!c->IsAlive()) continue;
        Component* p = c.get();
        if (auto* g = dynamic_cast<UiGroupAlpha*>(p)) {
            if (g->enabled()) alpha *= g->alpha();
        } else if (auto* r = dynamic_cast<UiRect*>(p)) {
            if (!rect) rect = r;
        } else if (auto* s = dynamic_cast<UiSelectable*>(p)) {
            if (!selectable) selectable = s;
        } else if (dynamic_cast<UiGraphic*>(p)) {
            hasGraphic = true;
        }
    }
    // Written as a negated test so that a NaN alpha ends the walk too.
    if (!(alpha > 0.0f)) return;  // nothing below can show
    if (rect && hasGraphic) {
        const glm::mat4 world = o.transform().LocalToWorld();
        const UiArea area = rect->rect();
        const UiGraphic* dimmed = nullptr;
        glm::vec4 dim(1.0f);
        if (selectable && !selectable->IsInteractable()) {
            dimmed = selectable->targetGraphic.get();
            if (!dimmed) dimmed = o.GetComponent<UiGraphic>();
            dim = selectable->disabledTint;
        }
        for (const auto& c : o.components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (auto* g = dynamic_cast<UiGraphic*>(c.get())) {
                glm::vec4 tint(1.0f, 1.0f, 1.0f, alpha);
                // The dim colour multiplies alpha as well: a group alpha of 0.5 and a disabled
                // tint alpha of 0.5 give 0.25.
                if (g == dimmed) tint *= dim;
                g->Emit(batch, world, area, tint);
            }
        }
    }
    for (SceneObject* child : o.children()) Walk(*child, alpha, batch);
}

}  // namespace

void UiPainter::PaintTree(SceneObject& root, UiBatch& batch) {
    if (!root.activeInHierarchy()) return;
    float alpha = 1.0f;
    // Walk starts at the root and sees no groups above it, so their alphas are folded in here. The
    // root's own group is left to Walk, or it would count twice.
    for (const SceneObject* p = root.parent(); p; p = p->parent())
        for (const UiGroupAlpha* g : p->GetComponents<UiGroupAlpha>())
            if (g->enabled()) alpha *= g->alpha();
    Walk(root, alpha, batch);
}

void UiPainter::Paint(UiBatch& batch) {
    // Between frames: the last frame's quads are drawn, so a filled part of sized glyphs may go.
    for (bool bold : {false, true})
        if (Font* font = Font::Default(bold)) font->BeginFrame();
    UiCanvas::LayoutAll();
    for (UiCanvas* canvas : UiCanvas::Active()) PaintTree(canvas->object(), batch);
}

}  // namespace engine
