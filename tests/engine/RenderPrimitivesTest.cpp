/*
 * Builds meshes of the primitive shapes, awkward sizes included, and checks their geometry without
 * drawing anything. One table of shapes and expected bounds feeds both the well-formedness test
 * and the winding test, so a row added there is covered by both. The other tests look at which
 * mesh a caller gets: a shared one, a simpler one for few pixels, or only the id that a destroyed
 * one leaves behind.
 */
#include "engine/render/Primitives.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

struct ShapeCase {
    const char* name;
    MeshPtr mesh;
    glm::vec3 boundsMin, boundsMax;
    bool convex;  // every face looks away from the centre
};

std::vector<ShapeCase> Cases() {
    return {
        {"box", Primitives::Box({2, 1, 4}), {-1, -0.5f, -2}, {1, 0.5f, 2}, true},
        {"sphere", Primitives::Sphere(0.5f), glm::vec3(-0.5f), glm::vec3(0.5f), true},
        {"cylinder", Primitives::Cylinder(0.5f, 2.0f), {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        {"cone", Primitives::Cone(0.5f, 1.0f), glm::vec3(-0.5f), glm::vec3(0.5f), true},
        {"torus", Primitives::Torus(0.5f, 0.15f), {-0.65f, -0.15f, -0.65f}, {0.65f, 0.15f, 0.65f}, false},
        {"rounded box", Primitives::RoundedBox({1, 2, 3}, 0.2f), {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}, true},
        {"rounded box, radius too big", Primitives::RoundedBox({1, 1, 1}, 5.0f), glm::vec3(-0.5f), glm::vec3(0.5f), true},
        {"rounded box, no radius", Primitives::RoundedBox({1, 1, 1}, 0.0f), glm::vec3(-0.5f), glm::vec3(0.5f), true},
        {"rounded platform", Primitives::RoundedPlatform({4, 0.6f, 3}, 0.8f, 0.15f), {-2, -0.3f, -1.5f}, {2, 0.3f, 1.5f}, true},
        {"platform as a disc", Primitives::RoundedPlatform({2, 0.5f, 2}, 1.0f, 0.1f), {-1, -0.25f, -1}, {1, 0.25f, 1}, true},
        {"platform, sharp", Primitives::RoundedPlatform({2, 0.5f, 2}, 0.0f, 0.3f), {-1, -0.25f, -1}, {1, 0.25f, 1}, true},
        {"plane", Primitives::Plane(2, 3), {-1, 0, -1.5f}, {1, 0, 1.5f}, false},
    };
}

TEST(RenderPrimitivesTest, MeshesAreWellFormed) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Mesh& m = *c.mesh;
        ASSERT_FALSE(m.Vertices().empty());
        ASSERT_FALSE(m.Indices().empty());
        ASSERT_EQ(m.Indices().size() % 3, 0u);
        // The face walk in the next test reads indices in threes and uses them unchecked, so it
        // depends on these two rules.
        for (std::uint32_t i : m.Indices()) ASSERT_LT(i, m.Vertices().size());
        for (const Mesh::Vertex& v : m.Vertices()) {
            ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z));
            ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(m.BoundsMin()[a], c.boundsMin[a], 1e-4f) << "axis " << a;
            EXPECT_NEAR(m.BoundsMax()[a], c.boundsMax[a], 1e-4f) << "axis " << a;
        }
    }
}

// Front faces wind counter-clockwise (right-hand rule) about their outward normal, and on convex
// shapes that normal points away from the centre: the renderer culls the other side.
TEST(RenderPrimitivesTest, FacesPointOutward) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto& v = c.mesh->Vertices();
        const auto& idx = c.mesh->Indices();
        int inward = 0;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const glm::vec3 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
            const glm::vec3 face = glm::cross(b - a, d - a);
            const glm::vec3 normal = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
            // Only the sign counts, so the summed normals need no scaling. A triangle without area
            // has a zero cross product and is counted as well.
            if (glm::dot(face, normal) <= 0.0f) ++inward;
            // The mean of the corners serves as the direction from the centre to the face; the
            // small margin forgives rounding.
            if (c.convex && glm::dot(face, (a + b + d) / 3.0f) < -1e-6f) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST(RenderPrimitivesTest, SharedShapesAreTheSameMesh) {
    EXPECT_EQ(Primitives::Shared(Primitives::Shape::Sphere).get(), Primitives::Shared(Primitives::Shape::Sphere).get());
    EXPECT_NE(Primitives::Shared(Primitives::Shape::Sphere)->Id(), Primitives::Shared(Primitives::Shape::Box)->Id());
}

TEST(RenderPrimitivesTest, SphereIsSimplerWhenSmallOnScreen) {
    const MeshPtr sphere = Primitives::Sphere(0.5f);
    const struct {
        float pixels;
        std::size_t maxTriangles;
        // The bounds place the change of mesh between 40 and 64 pixels: at least 700 triangles at
        // 64, at most 300 at 40.
        std::size_t minTriangles;
    } cases[] = {{500.0f, 100000, 700}, {64.0f, 100000, 700}, {40.0f, 300, 150}, {10.0f, 120, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        const Mesh& m = sphere->ForPixels(c.pixels);
        EXPECT_LE(m.Indices().size() / 3, c.maxTriangles);
        EXPECT_GE(m.Indices().size() / 3, c.minTriangles);
        // A simpler mesh must report the same radius as the full one.
        EXPECT_NEAR(m.Radius(), 0.5f, 1e-5f);
    }
    const MeshPtr box = Primitives::Box();
    EXPECT_EQ(&box->ForPixels(1.0f), box.get()) << "no simpler mesh: always itself";
}

TEST(RenderPrimitivesTest, DestroyedMeshIsReported) {
    // Empties the list first, since meshes destroyed by earlier tests may have left ids in it.
    Mesh::TakeReleasedIds();
    std::uint64_t id = 0;
    {
        MeshPtr m = Primitives::Box();
        // The id is copied out because the mesh is gone once this block ends.
        id = m->Id();
    }
    const auto released = Mesh::TakeReleasedIds();
    EXPECT_NE(std::find(released.begin(), released.end(), id), released.end());
    // Taking the list also clears it, so an id is reported once.
    EXPECT_TRUE(Mesh::TakeReleasedIds().empty());
}

}  // namespace
}  // namespace engine
