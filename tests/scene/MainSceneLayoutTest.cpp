// What the main scene puts where, read from the built scene before and just after start-up.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestKit.h"
#include "engine/physics/Collider.h"
#include "field/BallGeneratorManager.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/GateCont_SP.h"
#include "field/IslandManager.h"
#include "masterdata/DataBase.h"

namespace {

// Members are built in the order they stand and destroyed in reverse, so the store is in place
// before the runtime loads the scene and outlives it. Keep `store` above `rt`.
struct Started {
    scenetest::TempStore store;
    engine::Runtime rt;
    // A constructor can't use the ASSERT macros, which return from the function, so a start-up
    // that runs out of steps is recorded as a failure and the test body still runs.
    Started() {
        rt.SetWaitForWorkers(true);
        rt.LoadScene(scene::BuildMainScene);
        // Start-up waits for the new record's first save.
        EXPECT_TRUE(rt.StepUntil([] { return !BallGeneratorManager::Inst()->list_ballGenerators.empty(); }, 450));
    }
};

TEST(MainSceneLayoutTest, EveryIslandCarriesTheGatesOfItsGateCountRow) {
    Started s;
    const auto& tables = *DataBase::Inst()->mSO_WorldParameter;
    ASSERT_EQ(IslandManager::Inst()->islandConts.size(), 5u);
    for (const auto& island : IslandManager::Inst()->islandConts) {
        SCOPED_TRACE("island " + std::to_string(island->islandIndex));
        const auto row = tables.Get_ParameterGate_Count(island->islandIndex);
        // Stops the test before `row` is dereferenced below.
        ASSERT_TRUE(row.has_value());
        ASSERT_EQ(static_cast<int>(island->gateConts.size()), row->levelMax);
        // Numbered 1 to levelMax, each a paying trigger across the lane.
        for (int k = 1; k <= row->levelMax; ++k) {
            // The search goes by number, so the order in `gateConts` is free. As the size already
            // equals levelMax, finding each number also rules out duplicates: with levelMax 5,
            // five gates must cover 1 to 5 exactly once.
            GateCont* gate = nullptr;
            for (const auto& g : island->gateConts)
                if (g->gateIndex == k) gate = g.get();
            ASSERT_NE(gate, nullptr) << k;
            EXPECT_EQ(gate->object().tag(), std::string(DataBase::TAG_ballPass));
            EXPECT_TRUE(gate->col);
        }
        EXPECT_EQ(island->spikeConts.size(), 1u);
        EXPECT_TRUE(island->mStageBase);
    }
}

TEST(MainSceneLayoutTest, GeneratorsFollowTheBallTableAndTheOfferPiecesStartOff) {
    Started s;
    const auto& rows = DataBase::Inst()->mSO_WorldParameter->parameter_balls;
    const auto& generators = BallGeneratorManager::Inst()->list_ballGenerators;
    ASSERT_EQ(generators.size(), rows.size());
    for (std::size_t i = 0; i < generators.size(); ++i) {
        // Ties list order to numbering: position 0 holds generator 1.
        EXPECT_EQ(generators[i]->index_generator, static_cast<int>(i) + 1);
        EXPECT_TRUE(generators[i]->ballInitialPoint);
        EXPECT_TRUE(generators[i]->obj_hundle);
        EXPECT_TRUE(generators[i]->obj_islandLocked);
        EXPECT_FALSE(generators[i]->ballMesh.empty());
    }
    // The special offer's gate: trigger off, body hidden; its generator closed and not among the list.
    auto* spGate = s.rt.scene().FindComponent<GateCont_SP>(true);
    ASSERT_NE(spGate, nullptr);
    EXPECT_FALSE(spGate->col->enabled());
    EXPECT_FALSE(spGate->obj_active->activeSelf());
    // Counts the scene's generators that the manager's list leaves out, compared by address. A
    // second unlisted one fails the test, even if idle.
    int spGenerators = 0;
    for (BallGenerator* g : s.rt.scene().FindComponents<BallGenerator>(true)) {
        bool listed = false;
        for (const auto& l : generators) listed = listed || l.get() == g;
        if (listed) continue;
        ++spGenerators;
        EXPECT_EQ(g->currentState(), BallGenerator::state::Idling);
    }
    EXPECT_EQ(spGenerators, 1);
}

TEST(MainSceneLayoutTest, CameraLimitsTakeInEveryIslandAndGenerator) {
    Started s;
    auto* camera = CameraManager::Inst();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->freeMoveTargetCont);
    ASSERT_TRUE(camera->VC_1);
    EXPECT_LT(camera->zoom_min, camera->zoomBase);
    EXPECT_LT(camera->zoomBase, camera->zoom_max);
    const CameraTargetCont& t = *camera->freeMoveTargetCont;
    // Height is ignored: only x and z are compared, and a point exactly on a limit counts as
    // inside.
    auto inside = [&](glm::vec3 p) {
        return p.x >= t.moveLimit_min.x && p.x <= t.moveLimit_max.x && p.z >= t.moveLimit_min.z &&
               p.z <= t.moveLimit_max.z;
    };
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(inside(IslandManager::Inst()->Get_islandPosition(i))) << "island " << i;
    for (int i = 1; i <= 7; ++i) {
        const auto p = BallGeneratorManager::Inst()->Get_GeneratorPosition(i);
        // An empty position must end the test here, since the next line dereferences it.
        ASSERT_TRUE(p.has_value());
        EXPECT_TRUE(inside(*p)) << "generator " << i;
    }
    // The start position lies inside them too.
    EXPECT_TRUE(inside(t.transform().position()));
}

// The debug menu reloads the scene: the level is built again with its own physics and plays on.
TEST(MainSceneLayoutTest, AReloadBuildsTheLevelAgainAndItPlays) {
    Started s;
    s.rt.StepSeconds(5.0f);
    s.rt.RequestReload();
    // The old level's list is already filled, so a wait begun right after the request could be met
    // by the old generators. One frame goes by first.
    s.rt.Step(1.0f / 45.0f);
    ASSERT_TRUE(s.rt.StepUntil([] { return !BallGeneratorManager::Inst()->list_ballGenerators.empty(); }, 450));
    // Read once the rebuilt level has its generators, so the gain checked below comes from its
    // play and not from the five seconds before the reload.
    const std::int64_t before = scenetest::Coins();
    s.rt.StepSeconds(15.0f);
    EXPECT_GT(scenetest::Coins(), before);
    // Two managers here would mean the old level was still present beside the new one.
    EXPECT_EQ(s.rt.scene().FindComponents<IslandManager>().size(), 1u);
}

}  // namespace
