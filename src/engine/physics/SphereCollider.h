#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius scales with the largest component of the object's scale.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    ShapePart Part() const override { return ShapePart::Sphere(radius, center); }

protected:
    bool ShapeFieldsChanged(const ShapePart& built) const override {
        return built.type != ShapePart::Type::Sphere || built.radius != radius;
    }
};

}  // namespace engine
