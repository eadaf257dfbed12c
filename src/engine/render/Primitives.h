#pragma once
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

namespace engine {

// Procedural meshes, centred on the local origin, counter-clockwise front faces, outward normals.
// Round shapes have smooth normals; flat caps and faces have their own vertices.
class Primitives {
public:
    enum class Shape { Box, Sphere, Cylinder, Cone, Torus, RoundedBox, RoundedPlatform, Plane };

    // Box with the given edge lengths.
    static MeshPtr Box(glm::vec3 size = glm::vec3(1.0f));
    // UV sphere. Small on screen it is drawn with fewer segments (below 64 and 24 pixels across).
    static MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Upright cylinder along y from -height/2 to +height/2.
    static MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Upright cone: base at -height/2, tip at +height/2.
    static MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
    // Ring lying in the xz plane around the y axis.
    static MeshPtr Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int majorSegments = 32,
                         int minorSegments = 12);
    // Box whose edges and corners are rounded with `radius` (clamped to half the smallest edge).
    static MeshPtr RoundedBox(glm::vec3 size = glm::vec3(1.0f), float radius = 0.1f, int cornerSegments = 4);
    // Slab for islands and platforms: a rounded rectangle in xz (corner radius `cornerRadius`; half the
    // shorter side gives a stadium or a disc) extruded along y, with rounded top and bottom edges.
    static MeshPtr RoundedPlatform(glm::vec3 size = glm::vec3(4.0f, 0.6f, 4.0f), float cornerRadius = 0.8f,
                                   float edgeRadius = 0.15f, int cornerSegments = 8, int edgeSegments = 3);
    // Flat square in the xz plane facing +y.
    static MeshPtr Plane(float width = 1.0f, float depth = 1.0f);

    // One shared mesh per shape with the default sizes above, so equal objects batch into one draw.
    static const MeshPtr& Shared(Shape shape);
};

}  // namespace engine
