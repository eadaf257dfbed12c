/*
 * Lists a renderer in its registry while enabled; the destructor also removes it, leaving no
 * dangling pointer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

MeshRenderer::~MeshRenderer() { RenderRegistry<MeshRenderer>::Remove(this); }
void MeshRenderer::OnEnable() { RenderRegistry<MeshRenderer>::Add(this); }
void MeshRenderer::OnDisable() { RenderRegistry<MeshRenderer>::Remove(this); }

}  // namespace engine
