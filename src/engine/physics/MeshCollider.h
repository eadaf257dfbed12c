#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles, scaled with the object. On a rigid body it collides as the convex hull of the vertices.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;
    ShapePart Part() const override {
        ShapePart p = ShapePart::Mesh(mesh);
        p.center = center;
        return p;
    }

protected:
    bool ShapeFieldsChanged(const ShapePart& built) const override {
        return built.type != ShapePart::Type::Mesh || built.mesh != mesh;
    }
};

}  // namespace engine
