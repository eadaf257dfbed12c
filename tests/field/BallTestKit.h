#pragma once
// Scenes for the ball, generator, booster and base-upgrade tests: the game-wide managers on an in-memory save
// store, generator rows and ball materials with known values, a ball template with real physics, and frames
// stepped with chosen deltas. The screens' hooks are filled with recorders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/scene/Scene.h"
#include "engine/store/StoreWriter.h"
#include "engine/time/Time.h"
#include "field/BallCont.h"
#include "field/BallGenerator.h"
#include "field/BallGeneratorManager.h"
#include "field/FieldHooks.h"
#include "field/IGetRate.h"
#include "field/IslandManager.h"
#include "masterdata/DataBase.h"
#include "scene/hooks/IndicatorWiring.h"

#include "MemoryStore.h"
#include "progression/BaseUpgradeManager.h"
#include "progression/BoosterManager.h"

namespace balltest {

using fieldkit::MemoryStore;

// A gate stand-in: a paying rate and a count of the questions.
class FakeGate : public engine::Component, public IGetRate {
public:
    float rate = 1.0f;
    int asked = 0;
    float Get_Rate() override {
        ++asked;
        return rate;
    }
};

// Generator rows 1 to 5: interval 5 x 0.5^(L-1), value 7 x 2^(L-1), chance L - 1.
inline void FillBallRows(SO_WorldParameter& t) {
    for (int i = 1; i <= 5; ++i) {
        Parameter_Ball b;
        b.index = i;
        b.time_base = 5.0f;
        b.rate_time = 0.5f;
        b.value_base = 7.0f;
        b.value_unit = 0;
        b.rate_value = 2.0f;
        b.cost_base = 10.0f;
        b.rate_cost = 1.5f;
        b.cost_base_SP = 10.0f;
        b.rate_cost_SP = 1.5f;
        t.parameter_balls.push_back(b);
    }
}

// Design d, generator g (1-based): material id 10 x d + g, red channel d / 10, green g / 10.
inline void FillMaterials(SO_MaterialData& m) {
    for (int d = 0; d < SO_MaterialData::kDesignCount; ++d)
        for (int g = 1; g <= 5; ++g)
            m.Design(d)->push_back(MaterialRef{10 * d + g, glm::vec4(d / 10.0f, g / 10.0f, 0.5f, 1.0f)});
    m.SPballMaterial = MaterialRef{99, glm::vec4(1.0f)};
}

// A ball: sphere collider, rigid body, the ball component, its mesh and its two effects on children.
inline engine::ObjectTemplate BallTemplate() {
    return [](engine::SceneObject& root) {
        root.AddComponent<engine::SphereCollider>().radius = 0.25f;
        root.AddComponent<engine::RigidBody>();
        auto& ball = root.AddComponent<BallCont>();
        engine::Scene& scene = root.scene();
        ball.mesh = scene.CreateObject("Mesh", &root).AddComponent<engine::MeshRenderer>();
        ball.particle_ballDelete = scene.CreateObject("DeleteFx", &root).AddComponent<engine::ParticleBurst>();
        ball.particle_sp = scene.CreateObject("SpFx", &root).AddComponent<engine::ParticleBurst>();
    };
}

// What the screens were asked to do.
struct HookLog {
    struct CoinText {
        std::string target;
        std::int64_t coins;
        int ballIndex;
    };
    std::vector<CoinText> coinTexts;
    int gaugesHandedOut = 0;
    int gaugesReturned = 0;
    std::vector<float> fills;
    int GaugesHeld() const { return gaugesHandedOut - gaugesReturned; }
};

class FieldScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Seed(1234);
        FieldHooks::Set_GetCoinText = [this](engine::SceneObject& target, std::int64_t coins, int index) {
            hooks.coinTexts.push_back({target.name(), coins, index});
        };
        FieldHooks::Set_Gauge = [this](engine::Transform&, glm::vec3) {
            ++hooks.gaugesHandedOut;
            auto gauge = std::make_shared<SpawnGauge>();
            gauge->Set_FillGauge = [this](float f) { hooks.fills.push_back(f); };
            gauge->Return = [this] { ++hooks.gaugesReturned; };
            return gauge;
        };
    }
    void TearDown() override {
        FieldHooks::Reset();
        scene::WireIndicatorHooks();
    }

    // Builds the managers (and whatever `extra` adds), then runs frames until the save has loaded and the
    // start-up has brought the generators up. A stored record, when given, is what the loader finds.
    void Start(const std::function<void(engine::Scene&)>& extra = {}, const std::string& storedRecord = {}) {
        Build(extra, storedRecord);
        ASSERT_TRUE(FramesUntil([&] { return loader->currentState() == SaveLoader::state::Idling; }, 500));
        Frame();  // the start-up sequence resumes at the next update stage
    }
    // Builds the scene only; no frame has run.
    void Build(const std::function<void(engine::Scene&)>& extra = {}, const std::string& storedRecord = {}) {
        if (!storedRecord.empty()) store->SetString("key_playerSaveData", storedRecord);
        rt.LoadScene([this, extra](engine::Scene& s) {
            auto& root = s.CreateObject("Managers");
            db = &root.AddComponent<DataBase>();
            FillBallRows(*db->mSO_WorldParameter);
            FillMaterials(*db->mSO_MaterialData);
            loader = &root.AddComponent<SaveLoader>();
            loader->store = store;
            wallet = &root.AddComponent<GameWatcher>();
            boosters = &root.AddComponent<BoosterManager>();
            upgrades = &root.AddComponent<BaseUpgradeManager>();
            islands = &root.AddComponent<IslandManager>();
            pool = &s.CreateObject("BallPool");
            islands->parent_BallPool = pool;
            generators = &root.AddComponent<BallGeneratorManager>();
            generatorParent = &s.CreateObject("Generators");
            generators->trans_generatorParent = generatorParent;
            if (extra) extra(s);
        });
    }

    // A generator under the generators' parent (or another), with spawn point, lock cover and handle.
    BallGenerator& AddGenerator(engine::Scene& s, int index, glm::vec3 at = glm::vec3(0.0f, 10.0f, 0.0f),
                                engine::SceneObject* parent = nullptr) {
        engine::Scene::BuildScope build(s);
        auto& o = s.CreateObject("Generator" + std::to_string(index), parent ? parent : generatorParent);
        o.transform().SetPosition(at);
        auto& g = o.AddComponent<BallGenerator>();
        g.index_generator = index;
        g.pf_ball = BallTemplate();
        g.ballInitialPoint = &s.CreateObject("Spawn", &o);
        g.ballInitialPoint->transform().SetLocalPosition(glm::vec3(0.0f, -1.0f, 0.0f));
        g.obj_islandLocked = &s.CreateObject("Lock", &o);
        g.obj_hundle = &s.CreateObject("Handle", &o);
        g.eff_islandOpen = s.CreateObject("OpenFx", &o).AddComponent<engine::ParticleBurst>();
        g.eff_enhance = s.CreateObject("EnhanceFx", &o).AddComponent<engine::ParticleBurst>();
        g.ballMesh.emplace_back(s.CreateObject("Display", &o).AddComponent<engine::MeshRenderer>());
        return g;
    }

    // A trigger box tagged as a gate (with a rate) or as a removal zone.
    engine::SceneObject& AddTrigger(engine::Scene& s, const std::string& name, std::string_view tag, glm::vec3 at,
                                    glm::vec3 size) {
        engine::Scene::BuildScope build(s);  // the collider comes up with its fields set
        auto& o = s.CreateObject(name);
        o.SetTag(std::string(tag));
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o;
    }

    // One frame; the store writes it started have finished when it returns.
    void Frame(float delta = kFrame) {
        rt.Step(delta);
        engine::StoreWriter::WaitUntilIdle();
    }
    // Frames until the condition holds (true) or `limit` frames ran (false).
    bool FramesUntil(const std::function<bool()>& condition, int limit, float delta = kFrame) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame(delta);
        }
        return condition();
    }
    void Frames(int n, float delta = kFrame) {
        for (int i = 0; i < n; ++i) Frame(delta);
    }

    static constexpr float kFrame = 0.02f;

    engine::Runtime rt;
    engine::PhysicsSystem physics{rt};
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    HookLog hooks;
    DataBase* db = nullptr;
    SaveLoader* loader = nullptr;
    GameWatcher* wallet = nullptr;
    BoosterManager* boosters = nullptr;
    BaseUpgradeManager* upgrades = nullptr;
    IslandManager* islands = nullptr;
    BallGeneratorManager* generators = nullptr;
    engine::SceneObject* pool = nullptr;
    engine::SceneObject* generatorParent = nullptr;
};

}  // namespace balltest
