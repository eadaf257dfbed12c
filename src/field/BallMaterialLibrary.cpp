/*
 * Keeps one material per catalogue id and rewrites its look at each call, so everything holding
 * that material sees the latest entry's look.
 */
#include "field/BallMaterialLibrary.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

engine::MaterialPtr BallMaterialLibrary::Get(const MaterialRef& ref) {
    static std::unordered_map<int, engine::MaterialPtr> byId;
    // Empty references share the slot under key -1.
    engine::MaterialPtr& slot = byId[ref.Empty() ? -1 : ref.id];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->name = "ball_" + std::to_string(ref.id);
    }
    // Plastic at metal 0; polished metal at 1: a darker body under strong, tight highlights and a bright rim.
    const float metal = std::clamp(ref.metal, 0.0f, 1.0f);
    // At metal 0.5 the body factor is 0.9, specular 1.1, shininess 68 and rim 0.6. Alpha is not
    // darkened.
    const float body = 1.0f - 0.2f * metal;
    slot->color = glm::vec4(glm::vec3(ref.color) * body, ref.color.a);
    slot->specular = 0.5f + 1.2f * metal;
    slot->shininess = 48.0f + 40.0f * metal;
    slot->rim = 0.3f + 0.6f * metal;
    slot->emissive = glm::vec3(ref.color) * std::max(ref.glow, 0.0f);
    slot->emissiveIntensity = 1.0f;
    slot->stripeColor = ref.stripeColor * body;
    slot->stripes = std::max(ref.stripes, 0.0f);
    return slot;
}
