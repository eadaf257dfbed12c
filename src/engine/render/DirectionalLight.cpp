/*
 * Keeps enabled lights in a shared registry, from which Main takes the front one or null; the
 * destructor also removes the light, so no dangling pointer stays listed.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

DirectionalLight::~DirectionalLight() { RenderRegistry<DirectionalLight>::Remove(this); }
void DirectionalLight::OnEnable() { RenderRegistry<DirectionalLight>::Add(this); }
void DirectionalLight::OnDisable() { RenderRegistry<DirectionalLight>::Remove(this); }

DirectionalLight* DirectionalLight::Main() {
    const auto& all = RenderRegistry<DirectionalLight>::All();
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
