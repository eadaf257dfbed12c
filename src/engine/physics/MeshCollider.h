#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles, scaled with the object. On a rigid body it collides as the convex hull of the vertices.
class MeshCollider final : public Collider {
public:
    std::shared_ptr<const CollisionMesh> mesh;
    ShapePart Part() const override { return ShapePart::Mesh(mesh); }
};

}  // namespace engine
