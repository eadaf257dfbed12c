/*
 * Turns the plain part structs from the builders into working components by adding each component
 * to its object and filling in its references. The geometry has to be built first, since the
 * parts' pointers are used as they are. Island wires its gates and spikes itself, while the
 * special-offer gate goes through WireGate separately. Each call adds new components, so a set of
 * parts should be wired once.
 */
#include "scene/level/FieldWiring.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "field/BallCont.h"
#include "field/GateCont_SP.h"
#include "field/SpikeCont.h"
#include "scene/level/Kit.h"
#include "scene/level/LevelLayout.h"
#include "scene/level/Palette.h"

namespace scene {

using L = LevelLayout;
using engine::SceneObject;

engine::ObjectTemplate FieldWiring::BallTemplate() {
    // The lambda captures nothing, so the template can be kept and run long after this function
    // returns. Each run fills a fresh root.
    return [](SceneObject& root) {
        root.SetName("Ball");
        root.AddComponent<engine::SphereCollider>().radius = L::kBallRadius;
        root.AddComponent<engine::RigidBody>().SetMass(L::kBallMass);
        auto& ball = root.AddComponent<BallCont>();
        // The sphere mesh is scaled by the diameter so that the drawn ball matches the collider's
        // radius.
        SceneObject& mesh = Kit::Visual(root, "BallMesh", glm::vec3(0.0f),
                                        engine::Primitives::Shared(engine::Primitives::Shape::Sphere),
                                        Palette::Ball(1), glm::vec3(2.0f * L::kBallRadius));
        auto* renderer = mesh.GetComponent<engine::MeshRenderer>();
        renderer->SetBlobShadow(true);
        ball.mesh = engine::Ref<engine::MeshRenderer>(renderer);
        ball.particle_ballDelete =
            engine::Ref<engine::ParticleBurst>(&Kit::Burst(root, "DeleteFx", glm::vec3(0.0f), glm::vec4(1.0f), 14, 2.5f));
        ball.particle_sp = engine::Ref<engine::ParticleBurst>(
            &Kit::Burst(root, "SpecialFx", glm::vec3(0.0f), {1.0f, 0.9f, 0.3f, 1.0f}, 0, 1.0f, 14.0f));
    };
}

BallGenerator& FieldWiring::Generator(const GeneratorParts& parts, int index) {
    auto& g = parts.root->AddComponent<BallGenerator>();
    g.index_generator = index;
    g.ballInitialPoint = engine::Ref<SceneObject>(parts.spawnPoint);
    // Each generator holds its own template, which builds the same ball for all of them.
    g.pf_ball = BallTemplate();
    // Keeps the order in which the display balls were built.
    for (engine::MeshRenderer* r : parts.displayBalls) g.ballMesh.push_back(engine::Ref<engine::MeshRenderer>(r));
    g.eff_islandOpen = engine::Ref<engine::ParticleBurst>(parts.effOpen);
    g.obj_islandLocked = engine::Ref<SceneObject>(parts.lockCover);
    g.obj_hundle = engine::Ref<SceneObject>(parts.handle);
    g.offset_gauge = glm::vec3(0.0f, 2.3f, 0.0f);
    g.eff_enhance = engine::Ref<engine::ParticleBurst>(parts.effEnhance);
    return g;
}

// Works for any component that has the fields set below. The body lives in this source file, so a
// new gate type also needs an explicit instantiation further down, or it won't link.
template <typename Gate>
Gate& FieldWiring::WireGate(const GateParts& parts) {
    auto& g = parts.gate->AddComponent<Gate>();
    g.gateIndex = parts.gateIndex;
    g.col = engine::Ref<engine::Collider>(parts.trigger);
    g.obj_active = engine::Ref<SceneObject>(parts.body);
    g.tmp_rate = engine::Ref<engine::WorldText>(parts.label);
    g.eff_openNow = engine::Ref<engine::ParticleBurst>(parts.effOpenNow);
    g.eff_active = engine::Ref<engine::ParticleBurst>(parts.effActive);
    g.eff_rateEnhance = engine::Ref<engine::ParticleBurst>(parts.effRateEnhance);
    g.eff_ballPath = engine::Ref<engine::ParticleBurst>(parts.effBallPass);
    // Off until its island (or the special offer) switches it on.
    parts.trigger->SetEnabled(false);
    // The rate label hangs under the body, so it disappears along with the arch.
    parts.body->SetActive(false);
    return g;
}

template GateCont& FieldWiring::WireGate<GateCont>(const GateParts&);
template GateCont_SP& FieldWiring::WireGate<GateCont_SP>(const GateParts&);

IslandCont& FieldWiring::Island(SceneObject& root, const IslandParts& parts) {
    auto& island = root.AddComponent<IslandCont>();
    island.islandIndex = parts.islandIndex;
    island.mStageBase = engine::Ref<StageBase>(parts.stage);
    // IslandBuilder adds gates in rising gateIndex from 1, so gateConts[0] is gate 1. Code that
    // goes from gate index to list position relies on that order.
    for (const GateParts& g : parts.gates) island.gateConts.push_back(engine::Ref<GateCont>(&WireGate<GateCont>(g)));
    for (const SpikeParts& s : parts.spikes) {
        // The component sits on the fixed holder and refers to the blades as a child object, so
        // the blades can turn or be switched off without touching the holder or its level-up
        // effect.
        auto& spike = s.holder->AddComponent<SpikeCont>();
        spike.obj_spike = engine::Ref<SceneObject>(s.spike);
        spike.eff_levelup = engine::Ref<engine::ParticleBurst>(s.effLevelUp);
        island.spikeConts.push_back(engine::Ref<SpikeCont>(&spike));
    }
    island.obj_islandLocked = engine::Ref<SceneObject>(parts.lockCover);
    island.obj_guard = engine::Ref<SceneObject>(parts.guard);
    island.eff_islandOpen = engine::Ref<engine::ParticleBurst>(parts.effOpen);
    return island;
}

}  // namespace scene
