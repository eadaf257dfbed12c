// The static cascade and the gimmicks, tried with plain rigid-body spheres: whatever is dropped from a spawn
// point must end in a removal zone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "SceneTestKit.h"
#include "engine/app/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "field/BallGeneratorManager.h"
#include "masterdata/DataBase.h"
#include "scene/MainScene.h"
#include "scene/level/LevelLayout.h"

namespace {

using engine::SceneObject;
using scenetest::Where;

// A plain ball that leaves play at the first removal zone it enters.
class Probe : public engine::Component {
public:
    std::string removedBy;
    double launchedAt = engine::Time::time();
    double removedAt = 0.0;
    void OnTriggerEnter(engine::Collider& other) override {
        if (!removedBy.empty() || !other.CompareTag(std::string(DataBase::TAG_ballDelete))) return;
        removedBy = other.object().name();
        removedAt = engine::Time::time();
        object().SetActive(false);
    }
};

std::vector<SceneObject*> SpawnPoints(engine::Scene& s) {
    std::vector<SceneObject*> out;
    for (SceneObject* root : s.roots())
        if (SceneObject* gens = root->FindChild("Generators"))
            for (SceneObject* g : gens->children())
                if (SceneObject* p = g->FindChild("SpawnPoint")) out.push_back(p);
    return out;
}

// The main scene started from a record with `openIslands` islands open at gimmick level `level` and no
// generator open, so that only the probes roll.
struct FieldRun {
    scenetest::TempStore store;
    engine::Runtime rt;
    FieldRun(int openIslands, int level) {
        rt.SetWaitForWorkers(true);
        scenetest::Levels lv;
        lv.stage = level;
        store.Put(scenetest::Record(openIslands, 0, lv));
        engine::Random::Seed(7);
        rt.LoadScene(scene::BuildMainScene);
        // Start-up brings the islands up from the record once it is loaded.
        EXPECT_TRUE(rt.StepUntil([] { return !BallGeneratorManager::Inst()->list_ballGenerators.empty(); }, 500, 0.02f));
    }
};

struct DropResult {
    std::vector<Probe*> probes;
    std::map<std::string, int> removedBy;
    int stranded = 0;
    double longest = 0.0;  // seconds from launch to removal
};

// Drops `rounds` balls from every spawn point, one round every `interval` seconds, then runs `settle` seconds.
DropResult DropBalls(engine::Runtime& rt, int rounds, float interval, float settle) {
    DropResult run;
    engine::Scene& s = rt.scene();
    const auto spawns = SpawnPoints(s);
    for (int r = 0; r < rounds; ++r) {
        for (SceneObject* p : spawns) {
            SceneObject& ball = s.CreateObject("Probe");
            ball.transform().SetPosition(p->transform().position());
            ball.AddComponent<engine::SphereCollider>().radius = scene::LevelLayout::kBallRadius;
            ball.AddComponent<engine::RigidBody>().SetMass(scene::LevelLayout::kBallMass);
            run.probes.push_back(&ball.AddComponent<Probe>());
        }
        rt.StepSeconds(interval, 0.02f);
    }
    rt.StepSeconds(settle, 0.02f);
    for (Probe* p : run.probes) {
        if (p->removedBy.empty()) {
            ++run.stranded;
            ADD_FAILURE() << "ball stranded at " << Where(s, p->transform().position()) << " v "
                          << glm::length(p->object().GetComponent<engine::RigidBody>()->velocity());
            if (std::getenv("LV_TRACE")) {
                for (int k = 0; k < 10; ++k) {
                    rt.StepSeconds(0.3f, 0.02f);
                    std::printf("    %s\n", Where(s, p->transform().position()).c_str());
                }
            }
        } else {
            ++run.removedBy[p->removedBy];
            run.longest = std::max(run.longest, p->removedAt - p->launchedAt);
        }
    }
    return run;
}

TEST(FieldGeometryTest, ClosedIslandOneDivertsEveryBallIntoItsGuard) {
    FieldRun f(0, 0);
    DropResult run = DropBalls(f.rt, 6, 0.5f, 25.0f);
    EXPECT_EQ(run.stranded, 0);
    EXPECT_EQ(run.removedBy["GuardZone"], static_cast<int>(run.probes.size()));
}

TEST(FieldGeometryTest, WithEveryIslandOpenBallsRollThroughAllIslandsIntoTheBin) {
    FieldRun f(5, 1);
    DropResult run = DropBalls(f.rt, 10, 0.7f, 90.0f);
    EXPECT_EQ(run.stranded, 0);
    for (const auto& [zone, n] : run.removedBy) std::printf("  removed by %s: %d\n", zone.c_str(), n);
    std::printf("  longest run %.1f s\n", run.longest);
    // A few may be thrown out by the gimmicks; most reach the end.
    EXPECT_GE(run.removedBy["BinZone"] * 10, static_cast<int>(run.probes.size()) * 8);
}

TEST(FieldGeometryTest, FastGimmicksStrandNoBall) {
    FieldRun f(5, 40);
    DropResult run = DropBalls(f.rt, 12, 0.5f, 90.0f);
    EXPECT_EQ(run.stranded, 0);
    for (const auto& [zone, n] : run.removedBy) std::printf("  removed by %s: %d\n", zone.c_str(), n);
    std::printf("  longest run %.1f s\n", run.longest);
}

}  // namespace
