/*
 * Keeps a text in its render registry while enabled, and takes it out again on destruction.
 */
#include "engine/render/WorldText.h"

#include "engine/render/RenderRegistry.h"

namespace engine {

WorldText::~WorldText() { RenderRegistry<WorldText>::Remove(this); }
void WorldText::OnEnable() { RenderRegistry<WorldText>::Add(this); }
void WorldText::OnDisable() { RenderRegistry<WorldText>::Remove(this); }

}  // namespace engine
