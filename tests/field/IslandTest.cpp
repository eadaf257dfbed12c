/*
 * Exercises the manager that brings islands up, opens them, raises their levels and looks them up,
 * on five islands and one mini-island built in code. Each IslandField loads its own World and
 * fills the manager's lists but does not call Initialize, so a test that needs the start-up state
 * calls it first. A test then edits a record, hands it to the manager and reads the result off the
 * gates, gimmick, spike and cover through the pointers in IslandParts. Frames are run only where a
 * timed wait is under test; the other results are read straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GateIslandKit.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WorldText.h"
#include "field/GateCont.h"
#include "field/IslandCont.h"
#include "field/IslandManager.h"
#include "field/SpikeCont.h"
#include "field/StageCont_Island1.h"
#include "field/StageCont_Island3.h"

using namespace engine;
using fieldkit::World;

namespace {

// One island as the level builds it: a gimmick, two gates, one spike, lock cover, guard and effects.
struct IslandParts {
    IslandCont* island = nullptr;
    StageBase* gimmick = nullptr;
    std::vector<GateCont*> gates;
    SpikeCont* spike = nullptr;
    SceneObject* spikeObj = nullptr;
    // Stays null, like guard, when the island is built with withLock false.
    SceneObject* lock = nullptr;
    SceneObject* guard = nullptr;
};

IslandParts MakeIsland(Scene& s, int index, bool withLock = true) {
    IslandParts p;
    SceneObject& root = s.CreateObject("island" + std::to_string(index));
    // Each index gives a distinct position, so a lookup that returns the wrong island shows: index
    // 4 lies at (40, -20, 0).
    root.transform().SetPosition({10.0f * index, -5.0f * index, 0.0f});
    // Island 3 gets the gimmick that works by waiting time, the others the one that works by
    // speed; the parameter texts of the two are derived differently.
    if (index == 3) {
        auto& g = s.CreateObject("gimmick", &root).AddComponent<StageCont_Island3>();
        // The tests expect the wait to close in on 2 s by half of the remaining gap per level: 10
        // s at level 1, then 2 + 8 * 0.5 = 6 s at level 2.
        g.waitTime_initial = 10.0f;
        g.waitTime_lvMax = 2.0f;
        g.levelUpRate = 0.5f;
        p.gimmick = &g;
    } else {
        auto& g = s.CreateObject("gimmick", &root).AddComponent<StageCont_Island1>();
        // The expected speeds follow 3 - 2 * 0.9^(level - 1): 1.0 at level 1, 1.2 at level 2 and
        // 1.38 at level 3.
        g.initialSpeed = 1.0f;
        g.maxSpeed = 3.0f;
        g.levelUpRate = 0.9f;
        p.gimmick = &g;
    }
    p.gimmick->eff_Enhance = &fieldkit::AddEffect(s, &root, "enhance");
    for (int i = 1; i <= 2; ++i) {
        SceneObject& go = s.CreateObject("gate" + std::to_string(i), &root);
        go.SetTag(std::string(DataBase::TAG_ballPass));
        auto& box = go.AddComponent<BoxCollider>();
        box.isTrigger = true;
        auto& gate = go.AddComponent<GateCont>();
        // Gate indices start at 1 while p.gates starts at 0, so gates[0] is the gate that a gate
        // count of 1 switches on.
        gate.gateIndex = i;
        gate.col = &box;
        gate.obj_active = &s.CreateObject("body", &go);
        gate.tmp_rate = &s.CreateObject("label", &go).AddComponent<WorldText>();
        gate.eff_openNow = &fieldkit::AddEffect(s, &go, "openNow");
        p.gates.push_back(&gate);
    }
    p.spikeObj = &s.CreateObject("spikeObj", &root);
    // A scale that the first spike level does not produce: an initialised spike reads 1.0, so one
    // still at 2.0 was never touched.
    p.spikeObj->transform().SetLocalScale(glm::vec3(2.0f));
    p.spike = &root.AddComponent<SpikeCont>();
    p.spike->obj_spike = p.spikeObj;
    if (withLock) {
        p.lock = &s.CreateObject("lock", &root);
        p.guard = &s.CreateObject("guard", &root);
    }
    p.island = &root.AddComponent<IslandCont>();
    p.island->islandIndex = index;
    p.island->mStageBase = p.gimmick;
    // Needs both gates from the loop above; the entries are taken by position, not by gateIndex.
    p.island->gateConts = {p.gates[0], p.gates[1]};
    p.island->spikeConts = {p.spike};
    p.island->obj_islandLocked = p.lock;
    p.island->obj_guard = p.guard;
    p.island->eff_islandOpen = &fieldkit::AddEffect(s, &root, "open");
    return p;
}

struct IslandField {
    World w;
    IslandManager* manager = nullptr;
    std::vector<IslandParts> islands;  // islands[i] has index i + 1
    // The one mini-island of the field, with index 3; opening any other island finds no partner.
    fieldkit::FakeMiniIsland* mini3 = nullptr;

    IslandField() {
        w.Load([&](Scene& s) {
            manager = &s.CreateObject("IslandManager").AddComponent<IslandManager>();
            // Built in index order, which Island() relies on and which also fixes the order of the
            // manager's list.
            for (int i = 1; i <= 5; ++i) islands.push_back(MakeIsland(s, i));
            mini3 = &s.CreateObject("mini3").AddComponent<fieldkit::FakeMiniIsland>();
            mini3->miniIslandIndex = 3;
            for (auto& p : islands) manager->islandConts.push_back(p.island);
            manager->miniIslandConts = {mini3};
        });
    }
    // Takes the 1-based island index, 1 to 5, without a range check.
    IslandParts& Island(int index) { return islands[index - 1]; }
    // The two gimmick types are cast to separately to reach isActive. A gimmick of a third type
    // would make the second cast null and the access invalid, so extend this along with
    // MakeIsland.
    bool Active(StageBase* g) {
        if (auto* i1 = dynamic_cast<StageCont_Island1*>(g)) return i1->isActive;
        return dynamic_cast<StageCont_Island3*>(g)->isActive;
    }
    // Opens an island the way the menu does: the record first, then the call.
    void Open(int index) {
        IslandData& r = w.Record(index);
        r.isOpen = true;
        // Levels of 1 make the opened island comparable with island 1 of a new game: first gate
        // on, second gate off, spike at scale 1.0.
        r.level_stageObejct = r.level_gate = r.level_gateCount = r.level_spike = 1;
        manager->IslandOpenCall(index);
    }
};

}  // namespace

TEST(IslandStartUp, NewGameOpensIslandOneOnlyAndBringsUpItsParts) {
    IslandField f;
    f.manager->Initialize();
    // The baseline for the opening tests, where a count of 2 means that opening initialised the
    // mini-island once more.
    EXPECT_EQ(f.mini3->inits, 1);

    IslandParts& one = f.Island(1);
    EXPECT_TRUE(one.island->saveData.isOpen);
    EXPECT_TRUE(f.Active(one.gimmick));
    EXPECT_EQ(one.gimmick->level, 1);
    EXPECT_FALSE(one.lock->activeSelf());
    EXPECT_FALSE(one.guard->activeSelf());
    EXPECT_TRUE(one.gates[0]->currentActiveState);
    // The first gate level stands for a rate of 1.0, shown as a percentage.
    EXPECT_EQ(one.gates[0]->tmp_rate->text(), "100%");
    // A gate count of 1 leaves the second gate off even on an open island.
    EXPECT_FALSE(one.gates[1]->currentActiveState);
    EXPECT_TRUE(one.spike->isActive);
    EXPECT_FLOAT_EQ(one.spikeObj->transform().localScale().x, 1.0f);
    EXPECT_TRUE(one.spike->tween_rorate.IsPlaying());

    for (int i = 2; i <= 5; ++i) {
        IslandParts& p = f.Island(i);
        EXPECT_FALSE(p.island->saveData.isOpen) << i;
        EXPECT_TRUE(p.lock->activeSelf()) << i;
        EXPECT_TRUE(p.guard->activeSelf()) << i;
        EXPECT_FALSE(f.Active(p.gimmick)) << i;
        for (GateCont* g : p.gates) {
            EXPECT_FALSE(g->currentActiveState) << i;
            EXPECT_FALSE(g->col->enabled()) << i;
            EXPECT_FALSE(g->obj_active->activeSelf()) << i;
        }
        EXPECT_FLOAT_EQ(p.spikeObj->transform().localScale().x, 2.0f) << i;  // untouched
        EXPECT_FALSE(p.spike->tween_rorate.IsActive()) << i;
    }
}

TEST(IslandOpening, HidesTheCoverAtOnceAndBringsItsMiniIslandUp) {
    IslandField f;
    f.manager->Initialize();
    IslandParts& three = f.Island(3);
    f.Open(3);
    EXPECT_FALSE(three.lock->activeSelf());  // the initialisation with the open record hides it
    EXPECT_FALSE(three.guard->activeSelf());
    EXPECT_TRUE(three.island->eff_islandOpen->isPlaying());
    // One initialisation from start-up and one from the opening.
    EXPECT_EQ(f.mini3->inits, 2);
    EXPECT_TRUE(f.Active(three.gimmick));
    EXPECT_TRUE(three.gates[0]->currentActiveState);
    EXPECT_TRUE(three.spike->tween_rorate.IsPlaying());

    // After the 200 ms wait the cover and guard are hidden again, whatever showed them meanwhile.
    three.lock->SetActive(true);
    // The checks sit at 150 and 250 ms, clear of the 200 ms mark on both sides, so rounding in the
    // summed frame times cannot tip them. Only the cover was shown again, so only its second
    // hiding is evidence of the delayed step.
    f.w.Frames(3, 0.05f);  // 150 ms
    EXPECT_TRUE(three.lock->activeSelf());
    f.w.Frames(2, 0.05f);  // 250 ms
    EXPECT_FALSE(three.lock->activeSelf());
    EXPECT_FALSE(three.guard->activeSelf());
}

TEST(IslandOpening, IslandWithoutMiniIslandLogsTheLookupOnly) {
    IslandField f;
    f.manager->Initialize();
    LogCapture log;
    f.Open(4);
    // The missing mini-island is merely logged; the island itself still opens, as its first gate
    // shows.
    EXPECT_TRUE(log.Contains("miniIsland index: 4 is None..."));
    EXPECT_TRUE(f.Island(4).gates[0]->currentActiveState);
    EXPECT_EQ(f.mini3->inits, 1);
}

TEST(IslandOpening, UnknownIslandLogsAndSkipsTheMiniIsland) {
    IslandField f;
    LogCapture log;
    // Index 9 matches no island, so the call ends before the mini-island lookup, which would have
    // logged a line with "miniIsland" in it.
    f.manager->IslandOpenCall(9);
    EXPECT_TRUE(log.Contains("island index: 9 is None..."));
    EXPECT_FALSE(log.Contains("miniIsland"));
    f.manager->LevelUpCall(EnhanceContentsType::Gate, IslandData{9, true, 1, 2, 1, 1});
    // Counts over the whole capture, so neither the failed opening nor the level-up for an unknown
    // island may log at Error level.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(IslandOpening, IslandWithoutLockCoverLeavesTheGuardAloneAtInitialisation) {
    World w;
    // Declared outside the lambda because the checks use it after Load has returned.
    IslandParts p;
    w.Load([&](Scene& s) {
        p = MakeIsland(s, 2, /*withLock=*/false);
        // Added by hand, since MakeIsland creates neither cover nor guard without the lock; the
        // island then has a guard but a null cover.
        p.guard = &s.CreateObject("guard");
        p.island->obj_guard = p.guard;
    });
    p.island->Initialize();
    EXPECT_TRUE(p.guard->activeSelf());  // closed, but no cover: not touched
}

// ---- level-up dispatch --------------------------------------------------------------------------------

TEST(IslandLevelUp, EachKindReachesItsPartsAndTheRecordIsStored) {
    IslandField f;
    f.manager->Initialize();
    IslandParts& one = f.Island(1);
    // A copy: edits to r reach the island only when LevelUpCall passes the record on.
    IslandData r = one.island->saveData;

    // Kinds of a generator change nothing but the stored record.
    r.level_gate = 3;  // not dispatched with this kind
    // The record is stored whole, whatever the kind, but only the parts of the given kind are
    // refreshed; gate level 3 is therefore saved while the label still reads 100%.
    f.manager->LevelUpCall(EnhanceContentsType::BallValue, r);
    EXPECT_EQ(one.island->saveData.level_gate, 3);
    EXPECT_EQ(one.gates[0]->tmp_rate->text(), "100%");

    // Gate: every gate that is on takes the rate of the new gate level (3: 110 %).
    f.manager->LevelUpCall(EnhanceContentsType::Gate, r);
    EXPECT_EQ(one.gates[0]->tmp_rate->text(), "110%");
    EXPECT_FALSE(one.gates[1]->currentActiveState);

    // Gate count: the gate it switches on takes the current gate level's rate.
    r.level_gateCount = 2;
    f.manager->LevelUpCall(EnhanceContentsType::GateCount, r);
    EXPECT_TRUE(one.gates[1]->currentActiveState);
    // 1.1 is the rate of gate level 3 stored earlier, so a gate switched on late does not start
    // from the level 1 rate.
    EXPECT_FLOAT_EQ(one.gates[1]->Get_Rate(), 1.1f);

    // Gimmick.
    r.level_stageObejct = 3;
    // Stopped first, so that finding it playing afterwards proves the level-up started it.
    one.gimmick->eff_Enhance->Stop();
    f.manager->LevelUpCall(EnhanceContentsType::Obejct, r);
    EXPECT_EQ(one.gimmick->level, 3);
    EXPECT_FLOAT_EQ(dynamic_cast<StageCont_Island1*>(one.gimmick)->setRotateSpeed, 1.38f);
    EXPECT_TRUE(one.gimmick->eff_Enhance->isPlaying());

    // Spikes: scaled below the maximum, removed at it.
    r.level_spike = 3;
    f.manager->LevelUpCall(EnhanceContentsType::Spike, r);
    EXPECT_FLOAT_EQ(one.spikeObj->transform().localScale().x, 0.75f);
    // Level 4 is the maximum here: the spike object is switched off instead of scaled further.
    r.level_spike = 4;
    f.manager->LevelUpCall(EnhanceContentsType::Spike, r);
    EXPECT_FALSE(one.spikeObj->activeSelf());
    EXPECT_EQ(one.island->saveData.level_spike, 4);
}

TEST(IslandLevelUp, MissingSpikeRowLeavesTheSpikes) {
    IslandField f;
    f.manager->Initialize();
    // Cleared after Initialize, so the level-up is the step that meets the missing row. Level 4
    // would otherwise have switched the spike off, which makes the last check meaningful.
    f.w.db->mSO_WorldParameter->parameter_Spikes.clear();
    IslandData r = f.Island(1).island->saveData;
    r.level_spike = 4;
    LogCapture log;
    f.manager->LevelUpCall(EnhanceContentsType::Spike, r);
    EXPECT_TRUE(log.Contains("ParameterSpike is none.. / index1"));
    EXPECT_TRUE(f.Island(1).spikeObj->activeSelf());
}

// ---- lookups ------------------------------------------------------------------------------------------

TEST(IslandLookup, GimmickTextAndPositionByIndex) {
    IslandField f;
    // Level 2 speed 1.2 against 1.0 at level 1 gives 120%.
    EXPECT_EQ(f.manager->Get_GimmickParameter(1, 2), "120%");
    // For a waiting time the ratio is inverted, since shorter is better: 10 / 6 = 1.666, cut to
    // 166%.
    EXPECT_EQ(f.manager->Get_GimmickParameter(3, 2), "166%");  // 10 s at level 1, 6 s at level 2
    EXPECT_EQ(f.manager->Get_islandPosition(4), glm::vec3(40.0f, -20.0f, 0.0f));
    LogCapture log;
    EXPECT_EQ(f.manager->Get_GimmickParameter(7, 2), "");
    EXPECT_EQ(f.manager->Get_islandPosition(7), glm::vec3(0.0f));
    // The two failed lookups log one Info line each and return an empty text and the zero vector,
    // so a caller cannot tell the latter from an island at the origin.
    EXPECT_EQ(log.Count(LogLevel::Info), 2);
    EXPECT_EQ(f.manager->Get_MiniIslandBase(3), f.mini3);
}

TEST(IslandLookup, FirstEntryWithTheIndexWins) {
    IslandField f;
    f.Island(5).island->islandIndex = 2;  // two islands claim index 2
    // Island 2 stands before island 5 in the manager's list, so the lookup has to stop at the
    // first match.
    EXPECT_EQ(f.manager->Get_IslandCont(2), f.Island(2).island);
}
