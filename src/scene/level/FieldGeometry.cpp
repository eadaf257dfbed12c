/*
 * Computes where each deck goes and builds the static boxes and trigger zones of the cascade. A
 * lane is laid out in its own tilted frame, while shafts and the bin are upright and worked out in
 * world coordinates from the upper deck's lip. NextRoot has to place the lower deck before
 * BuildShaft can measure the gap down to its floor. Balls that leave the last lip meet the bin's
 * zone, and the catch-all lies below the given bounds; both carry the same removal tag.
 */
#include "scene/level/FieldGeometry.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "masterdata/DataBase.h"
#include "scene/level/Kit.h"
#include "scene/level/LevelLayout.h"

namespace scene {
namespace {

using L = LevelLayout;

float SinSlope() { return std::sin(glm::radians(L::kSlopeDegrees)); }
float CosSlope() { return std::cos(glm::radians(L::kSlopeDegrees)); }

const std::string kDelete(DataBase::TAG_ballDelete);

}  // namespace

glm::vec3 FieldGeometry::NextRoot(const Deck& upper, float length) {
    const glm::vec3 lip = upper.LipWorld();
    const float half = length * 0.5f;
    // The lower deck's top edge lies kDeckOverlap uphill of the lip and kDrop below it.
    const float topZ = lip.z + L::kDeckOverlap;
    // From this top edge the centre lies half a length back down the slope. With half = 10 and a
    // 30 degree slope that is 5 lower and 8.66 towards -z.
    const float topY = lip.y - L::kDrop;
    return {lip.x, topY - half * SinSlope(), topZ - half * CosSlope()};
}

Deck FieldGeometry::BuildLane(engine::SceneObject& root, float length, float width, const LaneLook& look,
                              float topWidth, float headLength) {
    Deck d;
    d.root = &root;
    d.length = length;
    d.width = width;
    // The negative tilt about x raises the +z end, which makes +z uphill. Only this node is
    // tilted; the root stays upright for what is attached to it directly.
    d.lane = &Kit::Node(root, "Lane", glm::vec3(0.0f), {-L::kSlopeDegrees, 0.0f, 0.0f});
    engine::SceneObject& lane = *d.lane;
    const float half = length * 0.5f;
    const float t = L::kWallThickness;
    // The floor is one box at the larger width, so in a collector it also reaches out past the
    // tail walls.
    const float floorW = topWidth > width ? topWidth : width;
    const float wallH = L::kWallHeight + L::kFloorThickness;
    // Centres the walls so that they run from the floor's underside up to kWallHeight above its
    // top, leaving no slit at the floor's edge.
    const float wallY = L::kWallHeight * 0.5f - L::kFloorThickness * 0.5f;

    Kit::SolidBox(lane, "Floor", {0.0f, -L::kFloorThickness * 0.5f, 0.0f}, {floorW, L::kFloorThickness, length},
                  look.floor);
    Kit::SolidBox(lane, "BackWall", {0.0f, L::kBackWallHeight * 0.5f - L::kFloorThickness * 0.5f, half + t * 0.5f},
                  {floorW + 2.0f * t, L::kBackWallHeight + L::kFloorThickness, t}, look.wall);

    if (topWidth <= width) {
        for (int side = -1; side <= 1; side += 2)
            Kit::SolidBox(lane, side < 0 ? "WallLeft" : "WallRight",
                          {side * (width * 0.5f + t * 0.5f), wallY, 0.0f}, {t, wallH, length}, look.wall);
    } else {
        // Head at full width, funnel walls, then the tail at the lane width down to the lip.
        const float inset = (topWidth - width) * 0.5f;
        // For widths 10 and 6, half = 10, headLength = 4 and a kFunnelTan of 0.5: inset 2, funnel
        // 4, headEnd 6, funnelEnd 2, tail 12. Head and funnel together have to be shorter than the
        // lane, or no length is left for the tail.
        const float funnel = inset / L::kFunnelTan;
        const float headEnd = half - headLength;
        const float funnelEnd = headEnd - funnel;
        const float tail = funnelEnd + half;
        const float angle = glm::degrees(std::atan2(inset, funnel));
        // The wall's length is the hypotenuse, 4.47 in the example above, plus one wall thickness
        // so that its ends overlap the neighbouring walls. The head and tail walls get the same
        // extra length.
        const float slant = std::sqrt(inset * inset + funnel * funnel) + t;
        for (int side = -1; side <= 1; side += 2) {
            const float s = static_cast<float>(side);
            Kit::SolidBox(lane, "HeadWall", {s * (topWidth * 0.5f + t * 0.5f), wallY, half - headLength * 0.5f},
                          {t, wallH, headLength + t}, look.wall);
            // The yaw has the side's sign, so the uphill end of each wall leans outwards to meet
            // the head.
            Kit::SolidBox(lane, "FunnelWall",
                          {s * (width * 0.5f + inset * 0.5f + t * 0.5f), wallY, (headEnd + funnelEnd) * 0.5f},
                          {t, wallH, slant}, look.wall, {0.0f, s * angle, 0.0f});
            Kit::SolidBox(lane, "TailWall", {s * (width * 0.5f + t * 0.5f), wallY, funnelEnd - tail * 0.5f},
                          {t, wallH, tail + t}, look.wall);
        }
    }

    // The island's rock under the lane (drawn only).
    auto rockMesh = engine::Primitives::RoundedPlatform({floorW + 2.6f, 2.4f, length + 1.2f}, 1.6f, 0.4f);
    Kit::Visual(lane, "Rock", {0.0f, -L::kFloorThickness - 1.2f, 0.0f}, rockMesh, look.rock);
    // Trim along the wall tops.
    for (int side = -1; side <= 1; side += 2)
        if (topWidth <= width)
            Kit::VisualBox(lane, "WallTrim", {side * (width * 0.5f + t * 0.5f), L::kWallHeight + 0.05f, 0.0f},
                           {t + 0.08f, 0.1f, length}, look.trim);
    return d;
}

// Positions are worked out in world space and the root's position is subtracted to make them
// local, which is enough because the root isn't rotated.
void FieldGeometry::BuildShaft(const Deck& upper, const Deck& lower) {
    engine::SceneObject& root = *upper.root;
    const glm::vec3 origin = root.transform().position();
    const glm::vec3 lip = upper.LipWorld();
    const float t = L::kWallThickness;
    const float w = upper.width;
    const float endZ = lip.z - L::kShaftLength;
    const float top = lip.y + L::kShaftTop;

    // End wall: from above the lip down to kShaftGap over the lower floor.
    const float endBottom = lower.SurfaceY(endZ) + L::kShaftGap;
    // See-through, so the landing below stays in view.
    const engine::MaterialPtr glass = Palette::ShaftGlass();
    // The gap left under this wall is where balls roll out onto the lower lane. The box is centred
    // half a thickness beyond endZ, so its inner face lies exactly at the shaft's length.
    Kit::SolidBox(root, "ShaftEnd",
                  glm::vec3(0.0f, (top + endBottom) * 0.5f, endZ - t * 0.5f) - origin,
                  {w + 2.0f * t, top - endBottom, t}, glass);
    // Side walls: from the lower floor to the top, along the shaft and a little beyond the lip.
    const float sideBottom = lower.SurfaceY(endZ) - 0.2f;
    // The sides run on past the end wall's thickness to close the corner. The lower floor rises
    // towards the lip, so a bottom taken at endZ stays sunk in it along the way uphill.
    const float from = endZ - t;
    const float to = lip.z + 0.6f;
    for (int side = -1; side <= 1; side += 2)
        Kit::SolidBox(root, "ShaftSide",
                      glm::vec3(side * (w * 0.5f + t * 0.5f), (top + sideBottom) * 0.5f, (from + to) * 0.5f) - origin,
                      {t, top - sideBottom, to - from}, glass);
}

// World coordinates go in as the node's position without taking off the parent's, so the parent
// has to stand at the world origin. The uphill side has no wall.
engine::SceneObject& FieldGeometry::BuildBin(engine::SceneObject& parent, const Deck& last, const LaneLook& look) {
    const glm::vec3 lip = last.LipWorld();
    const float t = L::kWallThickness;
    const float w = last.width + 2.0f * t;
    const float floorY = lip.y - L::kDrop - L::kBinDepth;
    const float backZ = lip.z + L::kDeckOverlap + 1.0f;
    const float frontZ = lip.z - L::kShaftLength - 1.0f;
    const float depth = backZ - frontZ;
    const float top = lip.y + L::kShaftTop;
    engine::SceneObject& bin = Kit::Node(parent, "FinalBin", {lip.x, floorY, (backZ + frontZ) * 0.5f});
    Kit::SolidBox(bin, "BinFloor", {0.0f, -0.3f, 0.0f}, {w + 2.0f * t, 0.6f, depth + 2.0f * t}, Palette::Bin());
    const float h = top - floorY;
    Kit::SolidBox(bin, "BinFront", {0.0f, h * 0.5f, -depth * 0.5f - t * 0.5f}, {w + 2.0f * t, h, t}, look.wall);
    for (int side = -1; side <= 1; side += 2)
        Kit::SolidBox(bin, "BinSide", {side * (w * 0.5f + t * 0.5f), h * 0.5f, 0.0f}, {t, h, depth}, look.wall);
    // Everything that falls into the bin is removed; the zone reaches up to just under the lip.
    const float zoneTop = lip.y - 0.35f - floorY;
    Kit::TriggerBox(bin, "BinZone", {0.0f, zoneTop * 0.5f, 0.0f}, {w, zoneTop, depth}, kDelete);
    return bin;
}

engine::SceneObject& FieldGeometry::BuildCatchAll(engine::SceneObject& parent, glm::vec3 min, glm::vec3 max) {
    const float m = L::kCatchAllMargin;
    const glm::vec3 size{max.x - min.x + 2.0f * m, L::kCatchAllThickness, max.z - min.z + 2.0f * m};
    // Half the thickness is taken off so that the zone's top face, not its middle, lies
    // kCatchAllBelow under min.y. max.y isn't used.
    const glm::vec3 centre{(min.x + max.x) * 0.5f, min.y - L::kCatchAllBelow - L::kCatchAllThickness * 0.5f,
                           (min.z + max.z) * 0.5f};
    return Kit::TriggerBox(parent, "CatchAll", centre, size, kDelete);
}

}  // namespace scene
