#pragma once
// Scenes for the gate, spike and island tests: the master data with known rows, a save loader on an
// in-memory store, a stand-in for the bonus manager's gate-rate buff, and frames stepped with chosen deltas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/event/Event.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Scene.h"
#include "engine/store/StoreWriter.h"
#include "field/GateRateBuff.h"
#include "field/MiniIslandBase.h"
#include "masterdata/DataBase.h"

#include "MemoryStore.h"

namespace fieldkit {

// Rows for islands 1 to 5: gate rate 100 % at level 1, 104 % at 2, 110 % at 3 (the single-precision
// truncation), three gate-count levels, and spikes of size 1 - 0.125 x (level - 1) removed at level 4.
inline void FillTables(SO_WorldParameter& t) {
    for (int i = 1; i <= 5; ++i) {
        Parameter_Gate g;
        g.index = i;
        g.rate_base = 1.0f;
        g.rate_gateRate = 0.05f;
        g.cost_base = 5.0f;
        g.cost_unit = 1;
        g.rate_cost = 1.25f;
        t.parameter_gates.push_back(g);
        Parameter_GateCount c;
        c.index = i;
        c.levelMax = 3;
        t.parameter_GateCounts.push_back(c);
        Parameter_Spike s;
        s.index = i;
        s.levelMax = 4;
        s.sizeRate_ini = 1.0f;
        s.sizeRate_delta = 0.125f;
        t.parameter_Spikes.push_back(s);
    }
}

// Stands for the bonus manager: binds its buff and event for the gates while it lives.
class FakeBonus : public engine::Component {
public:
    int getBuffRate_gate = 0;
    engine::Event<> ev_buff_gateRateChange;
    void OnCreate() override {
        GateRateBuff::Bind([this] { return getBuffRate_gate; }, &ev_buff_gateRateChange, Watch());
    }
    void SetBuff(int points) {
        getBuffRate_gate = points;
        ev_buff_gateRateChange.Invoke();
    }
};

// Counts Init calls.
class FakeMiniIsland : public MiniIslandBase {
public:
    int inits = 0;
    engine::Task<> Init() override {
        ++inits;
        co_return;
    }
};

inline engine::ParticleBurst& AddEffect(engine::Scene& s, engine::SceneObject* parent, const std::string& name) {
    return s.CreateObject(name, parent).AddComponent<engine::ParticleBurst>();
}

struct World {
    engine::Runtime runtime;
    engine::PhysicsSystem physics{runtime};
    DataBase* db = nullptr;
    SaveLoader* loader = nullptr;
    FakeBonus* bonus = nullptr;
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();

    ~World() { engine::StoreWriter::WaitUntilIdle(); }

    engine::Scene& scene() { return runtime.scene(); }

    // Builds the scene (data base, save loader, bonus stand-in when asked, then `more`) and steps until
    // the record is loaded.
    void Load(const std::function<void(engine::Scene&)>& more, bool withBonus = true) {
        runtime.LoadScene([&](engine::Scene& s) {
            engine::SceneObject& managers = s.CreateObject("managers");
            db = &managers.AddComponent<DataBase>();
            FillTables(*db->mSO_WorldParameter);
            loader = &managers.AddComponent<SaveLoader>();
            loader->store = store;
            if (withBonus) bonus = &managers.AddComponent<FakeBonus>();
            if (more) more(s);
        });
        for (int i = 0; i < 50 && loader->currentState() != SaveLoader::state::Idling; ++i) Frame();
        ASSERT_EQ(loader->currentState(), SaveLoader::state::Idling);
    }
    void Frame(float delta = 0.02f) {
        runtime.Step(delta);
        engine::StoreWriter::WaitUntilIdle();
    }
    void Frames(int n, float delta = 0.02f) {
        for (int i = 0; i < n; ++i) Frame(delta);
    }
    IslandData& Record(int islandIndex) {
        auto task = loader->Get_IslandData(islandIndex);
        return task.Result().get();
    }
};

}  // namespace fieldkit
