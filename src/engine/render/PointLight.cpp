/*
 * Lists a PointLight in its RenderRegistry while enabled; the destructor also removes it, leaving
 * no dangling pointer.
 */
#include "engine/render/PointLight.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

PointLight::~PointLight() { RenderRegistry<PointLight>::Remove(this); }
void PointLight::OnEnable() { RenderRegistry<PointLight>::Add(this); }
void PointLight::OnDisable() { RenderRegistry<PointLight>::Remove(this); }

}  // namespace engine
