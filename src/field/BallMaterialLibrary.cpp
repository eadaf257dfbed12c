#include "field/BallMaterialLibrary.h"

#include <memory>
#include <string>
#include <unordered_map>

engine::MaterialPtr BallMaterialLibrary::Get(const MaterialRef& ref) {
    static std::unordered_map<int, engine::MaterialPtr> byId;
    engine::MaterialPtr& slot = byId[ref.Empty() ? -1 : ref.id];
    if (!slot) {
        slot = std::make_shared<engine::Material>();
        slot->name = "ball_" + std::to_string(ref.id);
        slot->specular = 0.5f;
        slot->shininess = 48.0f;
        slot->rim = 0.3f;
    }
    slot->color = ref.color;
    return slot;
}
