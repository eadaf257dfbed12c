/*
 * Copies a scene's enabled components out of the render registries into a flat RenderFrame and
 * passes that to the renderer. A runtime stage hook triggers this, or a caller does it directly
 * through Draw. Both paths set Screen's size before gathering and reuse one stored frame. That
 * frame holds plain pointers to meshes and materials, so it does not keep them alive after
 * gathering.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/app/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PointLight.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {
// The registry lists are not split by scene, so the gathering loops filter them with this test.
template <typename T>
bool InScene(const T* c, const Scene& scene) {
    return &c->object().scene() == &scene && c->isActiveAndEnabled();
}
// Uses absolute values, so a mirrored axis counts by its size: a scale of (-3, 1, 2) gives 3.
float MaxAxis(glm::vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
}  // namespace

void SceneRenderer::Gather(const Scene& scene, RenderFrame& frame) {
    frame.Clear();
    Camera* main = nullptr;
    // The first camera found is the fallback, and a later one replaces it only if it has the main
    // tag and the current choice has not. For untagged A, tagged B and tagged C, in that order,
    // the result is B.
    for (Camera* c : RenderRegistry<Camera>::All())
        if (InScene(c, scene) && (!main || (c->object().CompareTag(Camera::kMainTag) && !main->object().CompareTag(Camera::kMainTag))))
            main = c;
    frame.camera = main ? main->View() : CameraView{};

    DirectionalLight* sun = nullptr;
    // The first match in registry order is used and further directional lights are ignored.
    for (DirectionalLight* l : RenderRegistry<DirectionalLight>::All())
        if (InScene(l, scene)) {
            sun = l;
            break;
        }
    frame.hasDirectionalLight = sun != nullptr;
    if (sun) {
        // Ambient light follows the sun's colour and strength, with a negative intensity counted
        // as 0. Without a sun the ambient fields stay as Clear left them.
        const glm::vec3 tint = glm::vec3(sun->color()) * std::max(sun->intensity(), 0.0f);
        frame.directionalLight.direction = sun->transform().forward();
        frame.directionalLight.color = glm::vec3(sun->color());
        frame.directionalLight.intensity = sun->intensity();
        frame.ambientSky = sun->ambientSky() * tint;
        frame.ambientGround = sun->ambientGround() * tint;
    }

    for (PointLight* l : RenderRegistry<PointLight>::All()) {
        // Lights without strength or reach are dropped here, so they take no place under the point
        // light limit.
        if (!InScene(l, scene) || l->intensity() <= 0.0f || l->range() <= 0.0f) continue;
        frame.pointLights.push_back({l->transform().position(), glm::vec3(l->color()), l->intensity(),
                                     l->range() * MaxAxis(l->transform().lossyScale())});
    }
    if (static_cast<int>(frame.pointLights.size()) > RenderFrame::kMaxPointLights) {
        const glm::vec3 eye = frame.camera.position;
        // Sorted only when there are too many, nearest first, so that the resize cuts off the
        // farthest. Lights at equal distance keep their registry order.
        std::stable_sort(frame.pointLights.begin(), frame.pointLights.end(),
                         [&](const RenderFrame::PointLight& a, const RenderFrame::PointLight& b) {
                             return glm::distance(a.position, eye) < glm::distance(b.position, eye);
                         });
        frame.pointLights.resize(RenderFrame::kMaxPointLights);
    }

    for (MeshRenderer* r : RenderRegistry<MeshRenderer>::All()) {
        if (!r->mesh() || !InScene(r, scene)) continue;
        frame.meshes.push_back({r->mesh().get(), r->transform().LocalToWorld(), r->material().get(), r->blobShadow()});
    }
    for (ParticleBurst* p : RenderRegistry<ParticleBurst>::All())
        if (InScene(p, scene)) p->emitter().AppendTo(frame.particles);
    for (WorldText* t : RenderRegistry<WorldText>::All()) {
        if (!InScene(t, scene) || t->text().empty()) continue;
        RenderFrame::Text text;
        text.text = t->text();
        text.position = t->transform().position();
        // A text item carries no scale of its own, so the object's scale goes into the size: size
        // 2 under a scale of (1, 3, 1) becomes 6.
        text.size = t->size() * MaxAxis(t->transform().lossyScale());
        text.color = t->color();
        text.outlineColor = t->outlineColor();
        text.outlineWidth = t->outlineWidth();
        text.bold = t->bold();
        text.faceCamera = t->faceCamera();
        text.rotation = t->transform().rotation();
        frame.texts.push_back(std::move(text));
    }
}

SceneRenderer::SceneRenderer(Renderer& renderer, Window* window) : renderer_(renderer), window_(window) {}

SceneRenderer::~SceneRenderer() { Detach(); }

void SceneRenderer::Attach(Runtime& runtime) {
    // Removing the earlier hook first keeps a repeated Attach from drawing twice per stage.
    Detach();
    runtime_ = &runtime;
    hook_ = runtime.AddStageHook(Runtime::Stage::Render, [this] { Stage(); });
}

void SceneRenderer::Detach() {
    // The stored pointer is compared with the current runtime before it is used, so a runtime that
    // was destroyed earlier is not called.
    if (runtime_ && Runtime::HasCurrent() && &Runtime::Current() == runtime_) runtime_->RemoveStageHook(hook_);
    runtime_ = nullptr;
    hook_ = 0;
}

void SceneRenderer::Draw(const Scene& scene, int width, int height) {
    Screen::SetSize(width, height);
    Gather(scene, frame_);
    renderer_.Render(frame_, width, height);
}

void SceneRenderer::Stage() {
    // Without a window, Screen's own size is read and written back unchanged.
    const glm::ivec2 size = window_ ? window_->DrawableSize() : glm::ivec2(Screen::width(), Screen::height());
    Screen::SetSize(size.x, size.y);
    if (!drawEveryFrame_ || !runtime_) return;
    Draw(runtime_->scene(), size.x, size.y);
}

void SceneRenderer::Present() {
    if (!window_ || window_->Offscreen()) return;
    const glm::ivec2 size = window_->DrawableSize();
    renderer_.Present(size.x, size.y);
    window_->SwapBuffers();
}

}  // namespace engine
