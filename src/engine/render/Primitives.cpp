/*
 * Builds meshes point by point. Each shape fills a Builder with positions and outward normals,
 * joins them by index into triangles and ends with Finish, which sets the winding from the normals
 * and moves the data into a Mesh. Shape code may therefore list corners in either direction, but a
 * wrong normal would turn faces inside out. Points are repeated where a normal must jump, as at
 * the rim of a cap. Shared keeps one default mesh per shape.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

using Vertex = Mesh::Vertex;

struct Builder {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(glm::vec3 p, glm::vec3 n) {
        vertices.push_back({p, glm::normalize(n)});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners must go round the outline, since a and c become the shared diagonal; out of order,
    // the two triangles would overlap.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }

    // Turns every triangle so its face normal agrees with its vertex normals (all shapes here have
    // outward normals), then drops triangles without area.
    MeshPtr Finish(std::string name) {
        std::vector<std::uint32_t> kept;
        kept.reserve(indices.size());
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            const glm::vec3 face = glm::cross(vertices[b].position - vertices[a].position,
                                              vertices[c].position - vertices[a].position);
            // The length of the cross product is twice the area, so the cut is at 1e-7: a right
            // triangle with legs of 0.0003 gives 9e-8 and is dropped. Its vertices stay, which
            // keeps the other indices valid.
            if (glm::dot(face, face) <= 1e-14f) continue;
            const glm::vec3 n = vertices[a].normal + vertices[b].normal + vertices[c].normal;
            // The summed normals show the outward side; swapping two corners reverses the winding
            // without touching the vertices.
            if (glm::dot(face, n) < 0.0f) std::swap(b, c);
            kept.insert(kept.end(), {a, b, c});
        }
        return std::make_shared<const Mesh>(std::move(name), std::move(vertices), std::move(kept));
    }
};

constexpr float kPi = glm::pi<float>();

}  // namespace

MeshPtr Primitives::Box(glm::vec3 size) {
    Builder b;
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (int sign = -1; sign <= 1; sign += 2) {
            glm::vec3 n(0.0f);
            n[axis] = static_cast<float>(sign);
            // The other two axes in cyclic order: axis 1 gives u = 2 and v = 0. The corners then
            // run counter-clockwise on the positive face, and Finish turns the negative one.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::uint32_t idx[4];
            const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                glm::vec3 p(0.0f);
                p[axis] = h[axis] * static_cast<float>(sign);
                p[u] = h[u] * su[k];
                p[v] = h[v] * sv[k];
                idx[k] = b.Add(p, n);
            }
            b.Quad(idx[0], idx[1], idx[2], idx[3]);
        }
    }
    return b.Finish("Box");
}

namespace {
MeshPtr UvSphere(float radius, int segments, int rings);
}

// Links coarser versions into a chain: 24 segments lead to 14 and then 8, 12 lead straight to 8,
// and 8 or fewer get none.
MeshPtr Primitives::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    auto full = std::const_pointer_cast<Mesh>(UvSphere(radius, segments, rings));
    if (segments > 14) {
        auto middle = std::const_pointer_cast<Mesh>(UvSphere(radius, 14, 10));
        if (segments > 8) middle->SetSimpler(UvSphere(radius, 8, 6), 24.0f);
        full->SetSimpler(std::move(middle), 64.0f);
    } else if (segments > 8) {
        full->SetSimpler(UvSphere(radius, 8, 6), 24.0f);
    }
    return full;
}

namespace {
// A grid of rows from the top pole down. The last column repeats the first, so quads close without
// wrapping: 24 segments and 16 rings give 17 rows of 25 points.
MeshPtr UvSphere(float radius, int segments, int rings) {
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            b.Add(n * radius, n);
        }
    }
    const std::uint32_t row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * row + s, c = (r + 1) * row + s;
            // In the first row a and a + 1 both lie on the pole, so one half of the quad has no
            // area and Finish drops it; the other half is the triangle wanted there.
            b.Quad(a, a + 1, c + 1, c);
        }
    return b.Finish("Sphere");
}
}  // namespace

MeshPtr Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
        b.Add(n * radius + glm::vec3(0, h, 0), n);
        b.Add(n * radius - glm::vec3(0, h, 0), n);
    }
    // Side points alternate: 2 * s is a top point, 2 * s + 1 the one below it. This counts from
    // zero, so the side must be added before anything else.
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        b.Quad(2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
    for (int sign = -1; sign <= 1; sign += 2) {
        const glm::vec3 n(0.0f, static_cast<float>(sign), 0.0f);
        const std::uint32_t centre = b.Add(n * h, n);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            b.Add(glm::vec3(std::cos(a) * radius, h * static_cast<float>(sign), std::sin(a) * radius), n);
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
            b.Tri(centre, centre + 1 + s, centre + 2 + s);
    }
    return b.Finish("Cylinder");
}

MeshPtr Primitives::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    for (int s = 0; s < segments; ++s) {
        const float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        const float am = (a0 + a1) * 0.5f;
        // Square to the side line, which moves radius inwards while it rises by height. Radius 0.5
        // and height 1 give 1 outwards to 0.5 upwards.
        auto slope = [&](float a) { return glm::vec3(std::cos(a) * height, radius, std::sin(a) * height); };
        const std::uint32_t p0 = b.Add(glm::vec3(std::cos(a0) * radius, -h, std::sin(a0) * radius), slope(a0));
        const std::uint32_t p1 = b.Add(glm::vec3(std::cos(a1) * radius, -h, std::sin(a1) * radius), slope(a1));
        // Each segment has its own tip with the normal of its middle angle, as one shared normal
        // could not fit all sides.
        const std::uint32_t tip = b.Add(glm::vec3(0.0f, h, 0.0f), slope(am));
        b.Tri(p0, tip, p1);
    }
    const glm::vec3 down(0.0f, -1.0f, 0.0f);
    const std::uint32_t centre = b.Add(glm::vec3(0.0f, -h, 0.0f), down);
    for (int s = 0; s <= segments; ++s) {
        const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
        b.Add(glm::vec3(std::cos(a) * radius, -h, std::sin(a) * radius), down);
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) b.Tri(centre, centre + 1 + s, centre + 2 + s);
    return b.Finish("Cone");
}

MeshPtr Primitives::Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments) {
    majorSegments = std::max(majorSegments, 3);
    minorSegments = std::max(minorSegments, 3);
    Builder b;
    for (int i = 0; i <= majorSegments; ++i) {
        const float u = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(majorSegments);
        const glm::vec3 dir(std::cos(u), 0.0f, std::sin(u));
        for (int j = 0; j <= minorSegments; ++j) {
            const float v = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(minorSegments);
            // Already of unit length. v = 0 is the outer edge and v = pi the inner one, so the
            // defaults span 0.65 down to 0.35 from the y axis.
            const glm::vec3 n = dir * std::cos(v) + glm::vec3(0.0f, std::sin(v), 0.0f);
            b.Add(dir * majorRadius + n * minorRadius, n);
        }
    }
    const std::uint32_t row = static_cast<std::uint32_t>(minorSegments + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(majorSegments); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(minorSegments); ++j) {
            const std::uint32_t a = i * row + j, c = (i + 1) * row + j;
            b.Quad(a, c, c + 1, a + 1);
        }
    return b.Finish("Torus");
}

// Lays a grid over each of the six faces, then pulls its points onto the rounded surface.
// Neighbouring grids meet at 45 degrees on the rounded edges, so the patches join.
MeshPtr Primitives::RoundedBox(glm::vec3 size, float radius, int cornerSegments) {
    cornerSegments = std::max(cornerSegments, 1);
    const glm::vec3 h = glm::max(size * 0.5f, glm::vec3(0.0f));
    // The cap keeps inner from going negative, which the clamp below needs; a cube at the cap
    // becomes a sphere.
    const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    const glm::vec3 inner = h - glm::vec3(r);
    // Grid lines along one axis: the rounded band is spaced evenly in angle (offset r·tan φ, φ up to 45°,
    // the other half of each edge comes from the neighbouring face), the flat middle is one cell.
    auto lines = [&](float innerHalf) {
        // Half size 0.5 and radius 0.1 give lines from -0.5 to -0.4 and from 0.4 to 0.5. With
        // radius zero the lines in each group coincide, and Finish drops the empty cells.
        std::vector<float> out;
        for (int i = cornerSegments; i >= 0; --i)
            out.push_back(-innerHalf - r * std::tan(kPi * 0.25f * static_cast<float>(i) / static_cast<float>(cornerSegments)));
        for (int i = 0; i <= cornerSegments; ++i)
            out.push_back(innerHalf + r * std::tan(kPi * 0.25f * static_cast<float>(i) / static_cast<float>(cornerSegments)));
        return out;
    };
    Builder b;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> lu = lines(inner[u]), lv = lines(inner[v]);
        for (int sign = -1; sign <= 1; sign += 2) {
            const std::uint32_t base = static_cast<std::uint32_t>(b.vertices.size());
            for (float cu : lu)
                for (float cv : lv) {
                    glm::vec3 p(0.0f);
                    p[axis] = (inner[axis] + r) * static_cast<float>(sign);
                    p[u] = cu;
                    p[v] = cv;
                    // The nearest point of the inner box; the surface lies r away from it. With
                    // half size 0.5 and radius 0.1 the corner has core 0.4 on each axis and moves
                    // in to about 0.458.
                    const glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 flat(0.0f);
                    flat[axis] = static_cast<float>(sign);
                    const glm::vec3 out = p - core;
                    // Without rounding p equals core and leaves no direction to normalize, so the
                    // flat face normal is used.
                    const bool round = r > 0.0f && glm::dot(out, out) >= 1e-12f;
                    const glm::vec3 n = round ? glm::normalize(out) : flat;
                    b.Add(round ? core + n * r : p, n);
                }
            const std::uint32_t nv = static_cast<std::uint32_t>(lv.size());
            for (std::uint32_t i = 0; i + 1 < lu.size(); ++i)
                for (std::uint32_t j = 0; j + 1 < nv; ++j) {
                    // base skips the faces already added; a step in u moves nv points on, a step
                    // in v one.
                    const std::uint32_t a = base + i * nv + j;
                    b.Quad(a, a + nv, a + nv + 1, a + 1);
                }
        }
    }
    return b.Finish("RoundedBox");
}

MeshPtr Primitives::RoundedPlatform(glm::vec3 size, float cornerRadius, float edgeRadius, int cornerSegments,
                                    int edgeSegments) {
    cornerSegments = std::max(cornerSegments, 1);
    edgeSegments = std::max(edgeSegments, 1);
    const float hx = std::max(size.x * 0.5f, 0.0f), hy = std::max(size.y * 0.5f, 0.0f),
                hz = std::max(size.z * 0.5f, 0.0f);
    const float corner = std::clamp(cornerRadius, 0.0f, std::min(hx, hz));
    // A wider edge would push the inset outline past the corner centres. A corner radius of zero
    // therefore gives sharp top and bottom edges too.
    const float edge = std::clamp(edgeRadius, 0.0f, std::min(corner, hy));

    // Outer outline in xz, going round the four corners; each point with its outward normal.
    struct OutlinePoint {
        glm::vec2 pos, normal;
    };
    std::vector<OutlinePoint> outline;
    const glm::vec2 centres[4] = {{hx - corner, hz - corner}, {-(hx - corner), hz - corner},
                                  {-(hx - corner), -(hz - corner)}, {hx - corner, -(hz - corner)}};
    // Only the corners are sampled. A straight side comes from joining the last point of one
    // corner to the first of the next, whose normals agree: by default (1.2, 2) to (-1.2, 2).
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= cornerSegments; ++s) {
            const float a = kPi * 0.5f * (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(cornerSegments));
            const glm::vec2 n(std::cos(a), std::sin(a));
            outline.push_back({centres[c] + n * corner, n});
        }
    const std::uint32_t count = static_cast<std::uint32_t>(outline.size());

    // Side profile: the top edge arc (from the top face down to the side), then the bottom edge arc.
    struct ProfilePoint {
        // inset moves a point inwards against the outline normal; nh and ny weigh the outline
        // normal and the y axis in the surface normal.
        float inset, y, nh, ny;
    };
    std::vector<ProfilePoint> profile;
    for (int half = 0; half < 2; ++half)
        for (int k = 0; k <= edgeSegments; ++k) {
            // half 0 turns from straight up to sideways, half 1 from sideways to straight down. By
            // default y runs from 0.3 to 0.15, then from -0.15 to -0.3; the upright wall spans the
            // gap.
            const float a = kPi * 0.5f * (static_cast<float>(half) + static_cast<float>(k) / static_cast<float>(edgeSegments));
            const float centreY = half == 0 ? hy - edge : -hy + edge;
            profile.push_back({edge - edge * std::sin(a), centreY + edge * std::cos(a), std::sin(a), std::cos(a)});
        }

    Builder b;
    auto at = [&](const OutlinePoint& o, const ProfilePoint& p) {
        const glm::vec2 xz = o.pos - o.normal * p.inset;
        return b.Add(glm::vec3(xz.x, p.y, xz.y), glm::vec3(o.normal.x * p.nh, p.ny, o.normal.y * p.nh));
    };
    const std::uint32_t sideBase = static_cast<std::uint32_t>(b.vertices.size());
    for (const ProfilePoint& p : profile)
        for (const OutlinePoint& o : outline) at(o, p);
    for (std::uint32_t k = 0; k + 1 < profile.size(); ++k)
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t j = (i + 1) % count;
            const std::uint32_t a = sideBase + k * count;
            b.Quad(a + i, a + j, a + count + j, a + count + i);
        }
    for (int sign = -1; sign <= 1; sign += 2) {
        const glm::vec3 n(0.0f, static_cast<float>(sign), 0.0f);
        const std::uint32_t centre = b.Add(glm::vec3(0.0f, hy * static_cast<float>(sign), 0.0f), n);
        // The same places as the end rows of the profile, where inset equals edge. The fan from
        // the centre works because the outline is convex.
        for (const OutlinePoint& o : outline) {
            const glm::vec2 xz = o.pos - o.normal * edge;
            b.Add(glm::vec3(xz.x, hy * static_cast<float>(sign), xz.y), n);
        }
        for (std::uint32_t i = 0; i < count; ++i) b.Tri(centre, centre + 1 + i, centre + 1 + (i + 1) % count);
    }
    return b.Finish("RoundedPlatform");
}

MeshPtr Primitives::Plane(float width, float depth) {
    Builder b;
    const glm::vec3 n(0.0f, 1.0f, 0.0f);
    const float hx = width * 0.5f, hz = depth * 0.5f;
    const std::uint32_t a = b.Add({-hx, 0, -hz}, n), c = b.Add({hx, 0, -hz}, n), d = b.Add({hx, 0, hz}, n),
                        e = b.Add({-hx, 0, hz}, n);
    // In this order the corners face down; Finish turns them to match the +y normal.
    b.Quad(a, c, d, e);
    return b.Finish("Plane");
}

const MeshPtr& Primitives::Shared(Shape shape) {
    // Built together on the first call and kept until the program ends, so the returned reference
    // stays valid. The list must follow the order of the Shape enum, which indexes it.
    static const std::array<MeshPtr, 8> shared = {Box(),   Sphere(),     Cylinder(),        Cone(),
                                                  Torus(), RoundedBox(), RoundedPlatform(), Plane()};
    return shared[static_cast<std::size_t>(shape)];
}

}  // namespace engine
