/*
 * Places two lamps beside each island's lane and then adds the day cycle to the managers object. A
 * lamp gets its geometry, a point light and a TimeActionUnit_Light holding the values for sunset
 * and night; the day cycle gets the phase table, the camera and the sun. The camera and sun are
 * looked up by name, so both have to be in the scene before this runs.
 */
#include "scene/level/DaytimeBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/Primitives.h"
#include "progression/DaytimeManager.h"
#include "progression/TimeActionUnit_Light.h"
#include "scene/level/Kit.h"
#include "scene/level/LevelLayout.h"
#include "scene/level/Palette.h"
#include "scene/level/Tuning.h"

namespace scene {
namespace {

using engine::Primitives;
using engine::SceneObject;
using L = LevelLayout;
using T = Tuning;

// The phase table: one cycle per hour of the clock.
std::vector<DaytimeParam> PhaseTable() {
    // Day takes its colours and sun strength from Palette and Tuning; the colours and strengths of
    // the other two phases are set here.
    return {
        {DayType::Day, T::kDayMinutes, Palette::Sky(), Palette::Sunlight(), T::kSunIntensity},
        {DayType::Sunset, T::kSunsetMinutes, Kit::Rgb(250, 150, 118), Kit::Rgb(255, 178, 128), 0.82f},
        {DayType::Night, T::kNightMinutes, Kit::Rgb(22, 30, 70), Kit::Rgb(140, 156, 235), 0.5f},
    };
}

// A lamp post beside the lane at lane point `at` (floor level): a slim post, an arm over the wall and a round
// lantern with its light.
void BuildLamp(const IslandParts& island, const std::string& name, glm::vec3 at, float armSide) {
    // Static, so the materials are made on the first call and shared by the lamps of all islands.
    static const engine::MaterialPtr post = Kit::Mat("LampPost", Kit::Rgb(64, 60, 78), 0.5f, 0.2f);
    static const engine::MaterialPtr off = Kit::Mat("LampGlassOff", Kit::Rgb(226, 222, 206), 0.6f, 0.35f);
    static const engine::MaterialPtr on = Kit::Glow("LampGlassOn", Kit::Rgb(255, 188, 96), 2.2f);

    // The node hangs on the deck's upright root rather than on the tilted lane, so the post stands
    // vertical; its position is still taken from the lane point, converted to world space.
    SceneObject& root = Kit::Node(*island.deck.root, name, glm::vec3(0.0f));
    root.transform().SetPosition(island.deck.World(at));
    Kit::Visual(root, "Post", {0.0f, T::kLampHeight * 0.5f, 0.0f}, Primitives::Shared(Primitives::Shape::Cylinder), post,
                {0.22f, T::kLampHeight, 0.22f});
    Kit::Visual(root, "Base", {0.0f, 0.1f, 0.0f}, Primitives::Shared(Primitives::Shape::Cylinder), post,
                {0.55f, 0.25f, 0.55f});
    // The bar is 1.0 long and centred 0.45 out, so it runs from 0.05 behind the post to 0.95
    // beyond it, just past the lantern at 0.9.
    Kit::VisualBox(root, "Arm", {armSide * 0.45f, T::kLampHeight, 0.0f}, {1.0f, 0.14f, 0.14f}, post);
    const glm::vec3 head{armSide * 0.9f, T::kLampHeight - 0.42f, 0.0f};
    Kit::Visual(root, "Cap", head + glm::vec3(0.0f, 0.42f, 0.0f), Primitives::Shared(Primitives::Shape::Cone), post,
                {0.75f, 0.3f, 0.75f});
    SceneObject& glass = Kit::Visual(root, "Lantern", head, Primitives::Shared(Primitives::Shape::Sphere), off,
                                     glm::vec3(0.9f));

    SceneObject& lightObj = Kit::Node(root, "Light", head - glm::vec3(0.0f, 0.25f, 0.0f));
    auto& light = lightObj.AddComponent<engine::PointLight>();
    light.SetRange(T::kLampRange);
    light.SetIntensity(0.0f);
    light.SetEnabled(false);  // lit only at sunset and night

    auto& lamp = root.AddComponent<TimeActionUnit_Light>();
    lamp.areaLight = &light;
    lamp.animTime = T::kLampFadeSeconds;
    lamp.checkTargetIndex = island.islandIndex;
    lamp.intensity_sunset = T::kLampSunsetIntensity;
    lamp.color_sunset = Kit::Rgb(255, 190, 120);
    lamp.intensity_night = T::kLampNightIntensity;
    lamp.color_night = Kit::Rgb(255, 200, 130);
    // The lantern is built with `off`, the same material handed over as m_lightOFF, so its look
    // agrees with the disabled light until the unit changes it.
    lamp.materialTarget = glass.GetComponent<engine::MeshRenderer>();
    lamp.m_lightOFF = off;
    lamp.m_lightON = on;
}

}  // namespace

void BuildDaytime(engine::Scene& scene, SceneObject& managers, const std::vector<IslandParts>& islands) {
    // One lamp on each side, staggered along the lane, standing just outside the walls.
    const float x = L::kLaneWidth * 0.5f + L::kWallThickness + 0.45f;
    for (const IslandParts& island : islands) {
        // On a lane 20 long this gives 4.4: the left lamp stands 4.4 uphill of the centre and the
        // right one 4.4 downhill. The arm sides are opposite too, so both arms reach inwards over
        // the lane.
        const float z = island.deck.length * 0.22f;
        BuildLamp(island, "LampLeft", {-x, 0.0f, z}, 1.0f);
        BuildLamp(island, "LampRight", {x, 0.0f, -z}, -1.0f);
    }

    // After the lamps, so that they listen before the first phase is set.
    auto& daytime = managers.AddComponent<DaytimeManager>();
    // If the name isn't found the field keeps its default; the same goes for the sun.
    if (SceneObject* camera = scene.Find("Main Camera")) daytime.mainCamera = camera->GetComponent<engine::Camera>();
    if (SceneObject* sun = scene.Find("Sun")) daytime.mainLight = sun->GetComponent<engine::DirectionalLight>();
    daytime.checkDuration = T::kDayCheckSeconds;
    daytime.changeAnimDuration = T::kDayChangeSeconds;
    daytime.daytimeParams = PhaseTable();
}

}  // namespace scene
