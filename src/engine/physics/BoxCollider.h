#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of the given full size, scaled with the object.
class BoxCollider final : public Collider {
public:
    glm::vec3 size{1.0f};
    ShapePart Part() const override { return ShapePart::Box(size, center); }

protected:
    bool ShapeFieldsChanged(const ShapePart& built) const override {
        return built.type != ShapePart::Type::Box || built.halfExtents != size * 0.5f;
    }
};

}  // namespace engine
