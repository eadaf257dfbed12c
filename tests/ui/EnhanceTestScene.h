#pragma once
// The enhancement menu on a small play field: the game-wide managers on an in-memory save store, generators
// 1 to 3 and islands 1 to 3 with known master-data rows, the camera rig, and the menu as the game builds it
// on a portrait canvas. Frames are stepped with chosen deltas; each frame waits for the store writes it
// started, so every run is alike.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/GameWatcher.h"
#include "core/SaveDataJson.h"
#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/camera/FollowRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreWriter.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiFactory.h"
#include "field/BallCont.h"
#include "field/BallGenerator.h"
#include "field/BallGeneratorManager.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/GateCont.h"
#include "field/IslandCont.h"
#include "field/IslandManager.h"
#include "field/SpikeCont.h"
#include "field/StageCont_Island1.h"
#include "masterdata/DataBase.h"
#include "progression/BaseUpgradeManager.h"
#include "progression/BoosterManager.h"
#include "ui/enhance/BuildEnhanceMenu.h"
#include "ui/enhance/UI_EnhanceContents_Island.h"
#include "ui/enhance/UI_EnhanceIslandOpen.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/kit/UI_Manager.h"

namespace enhancetest {

// An in-memory store that keeps every text written under the record's key, in order.
class RecordStore final : public engine::KeyValueStore {
public:
    // While set, every write fails and changes nothing.
    std::atomic<bool> failWrites{false};

    engine::StoreRead Read(std::string_view key) override {
        std::lock_guard lock(mutex_);
        auto it = values_.find(std::string(key));
        if (it == values_.end()) return engine::StoreRead::Missing();
        return engine::StoreRead::Found(it->second);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        std::lock_guard lock(mutex_);
        if (failWrites) return false;
        values_[std::string(key)] = std::string(value);
        if (key == "key_playerSaveData") writes_.emplace_back(value);
        return true;
    }
    bool DeleteKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        values_.erase(std::string(key));
        return true;
    }
    std::vector<std::string> Writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }
    // The stored record, read back.
    SaveData Stored() {
        const auto text = Read("key_playerSaveData").Value();
        EXPECT_TRUE(text.has_value());
        auto data = SaveDataJson::FromText(text.value_or(""));
        EXPECT_TRUE(data.has_value());
        return data.value_or(SaveData{});
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> values_;
    std::vector<std::string> writes_;
};

// Generators 1-3: interval 3 s halving a level, value 1 (generator 2: 1500) doubling a level, price 100
// (generator 2: 1000, 3: 10 K) doubling a level, special chance price 200 tripling, its maximum at level 5.
// Islands 1-3: gimmick price 50 doubling; gate rate 100 % + 50 % a level, price 300 doubling; gate count up
// to 3, price 1000 x 4; spikes 100 % - 25 % a level removed at level 4, price 200 doubling.
// Openings: generator 2 costs 5 K, 3 costs 20 K, 4 is not active; island 2 costs 5 K, 3 costs 100 K, 4 is
// not active.
inline void FillTables(SO_WorldParameter& t) {
    for (int i = 1; i <= 3; ++i) {
        Parameter_Ball b;
        b.index = i;
        b.time_base = 3.0f;
        b.rate_time = 0.5f;
        b.value_base = i == 2 ? 1.5f : 1.0f;
        b.value_unit = i == 2 ? 3 : 0;
        b.rate_value = 2.0f;
        b.cost_base = 1.0f;
        b.cost_unit = i + 1;
        b.rate_cost = 2.0f;
        b.cost_base_SP = 2.0f;
        b.cost_unit_SP = 2;
        b.rate_cost_SP = 3.0f;
        b.levelMax_SP = 5;
        t.parameter_balls.push_back(b);

        Parameter_Stage s;
        s.index = i;
        s.cost_base = 5.0f;
        s.cost_unit = 1;
        s.rate_cost = 2.0f;
        t.parameter_stages.push_back(s);
        Parameter_Gate g;
        g.index = i;
        g.rate_base = 1.0f;
        g.rate_gateRate = 0.5f;
        g.cost_base = 3.0f;
        g.cost_unit = 2;
        g.rate_cost = 2.0f;
        t.parameter_gates.push_back(g);
        Parameter_GateCount c;
        c.index = i;
        c.levelMax = 3;
        c.cost_base = 1.0f;
        c.cost_unit = 3;
        c.rate_cost = 4.0f;
        t.parameter_GateCounts.push_back(c);
        Parameter_Spike k;
        k.index = i;
        k.levelMax = 4;
        k.sizeRate_ini = 1.0f;
        k.sizeRate_delta = 0.25f;
        k.cost_base = 2.0f;
        k.cost_unit = 2;
        k.rate_cost = 2.0f;
        t.parameter_Spikes.push_back(k);
    }
    struct Opening {
        EnhanceMenuType type;
        int index, base, unit;
        bool active;
        const char* name;
    };
    const Opening openings[] = {
        {EnhanceMenuType::Generator, 1, 0, 0, true, "Generator 1"}, {EnhanceMenuType::Generator, 2, 5, 3, true, "Generator 2"},
        {EnhanceMenuType::Generator, 3, 2, 4, true, "Generator 3"}, {EnhanceMenuType::Generator, 4, 1, 6, false, "Generator 4"},
        {EnhanceMenuType::Island, 1, 0, 0, true, "Island 1"},       {EnhanceMenuType::Island, 2, 5, 3, true, "Island 2"},
        {EnhanceMenuType::Island, 3, 1, 5, true, "Island 3"},       {EnhanceMenuType::Island, 4, 1, 6, false, "Island 4"},
    };
    for (const Opening& o : openings) {
        Parameter_IslandOpen row;
        row.index = o.index;
        row.type = o.type;
        row.cost_base = o.base;
        row.cost_unit = o.unit;
        row.islandName = o.name;
        row.isActive = o.active;
        row.icon.id = (o.type == EnhanceMenuType::Island ? DataBase::kIslandIconBase : DataBase::kGeneratorIconBase) + o.index;
        t.parameter_IslandOpens.push_back(row);
    }
}

// A record with the given generators and islands (the others come up from the loader's defaults).
inline std::string RecordWith(std::int64_t coin, std::initializer_list<GeneratorData> generators,
                              std::initializer_list<IslandData> islands) {
    SaveData d;
    d.coin = coin;
    d.lastSaveDate = "-8584975396854775808";
    for (const GeneratorData& g : generators) d.levelData_generator.push_back(g);
    for (const IslandData& i : islands) d.levelData_island.push_back(i);
    return SaveDataJson::ToText(d);
}

struct IslandObjects {
    IslandCont* island = nullptr;
    StageCont_Island1* gimmick = nullptr;
    std::vector<GateCont*> gates;
    SpikeCont* spike = nullptr;
    engine::SceneObject* spikeObject = nullptr;
};

class EnhanceScene : public ::testing::Test {
public:
    static constexpr float kFrame = 0.02f;

    EnhanceScene() {
        engine::Screen::SetSize(1080, 1920);
        engine::UiEventSystem::Reset();
        engine::Random::Seed(99);
    }
    ~EnhanceScene() override { Stop(); }

    // Ends the game; the store keeps what was written. The scene goes while the physics it uses exists,
    // the physics before the frame loop it hooks into.
    void Stop() {
        if (runtime) runtime->scene().Clear();
        physics.reset();
        runtime.reset();
        engine::StoreWriter::WaitUntilIdle();
    }
    // Ends the game; the next one starts on an empty store.
    void Reset() {
        Stop();
        store = std::make_shared<RecordStore>();
    }

    // Builds the scene on the stored record (a new game when none), then runs frames until start-up has
    // brought the play field up.
    void Start(const std::string& storedRecord = {}) {
        Stop();
        if (!storedRecord.empty()) store->SetString("key_playerSaveData", storedRecord);
        runtime = std::make_unique<engine::Runtime>();
        runtime->SetWaitForWorkers(true);
        physics = std::make_unique<engine::PhysicsSystem>(*runtime);
        runtime->LoadScene([this](engine::Scene& s) { BuildScene(s); });
        for (int i = 0; i < 100 && loader->currentState() != SaveLoader::state::Idling; ++i) Frame();
        ASSERT_EQ(loader->currentState(), SaveLoader::state::Idling);
        Frames(2);  // the start-up resumes at the next update stage and opens the field
    }

    void Frame(float delta = kFrame) {
        runtime->Step(delta);
        engine::StoreWriter::WaitUntilIdle();
    }
    void Frames(int n, float delta = kFrame) {
        for (int i = 0; i < n; ++i) Frame(delta);
    }
    // Frames until the menu is idle again after a flow (at most `limit`).
    void UntilIdle(int limit = 200) {
        for (int i = 0; i < limit && menu->currentState() != UI_EnhanceMenu_Island::state::Idling; ++i) Frame();
        ASSERT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Idling);
    }

    // Gives coins as income does (the coin-changed event fires once the step is done).
    void Earn(std::int64_t coins) {
        wallet->Set_Coin(coins, 0.0f);
        Frames(2);
    }

    GeneratorData& Generator(int index) { return loader->Get_GeneratorData(index).Result().get(); }
    IslandData& Island(int index) { return loader->Get_IslandData(index).Result().get(); }

    UI_EnhanceContents_Island* Row(EnhanceContentsType type) {
        for (const auto& r : menu->contents)
            if (r && r->type == type) return r.get();
        ADD_FAILURE() << "no row of kind " << static_cast<int>(type);
        return nullptr;
    }
    UI_EnhanceToggleCont* Tab(int index) { return menu->toggles[static_cast<std::size_t>(index) - 1].get(); }
    UI_EnhanceIslandOpen* Locked() { return menu->content_islandOpen.get(); }
    // A tap on a tab as the player makes it: the toggle turns on.
    void ChooseTab(int index) { Tab(index)->toggle->SetIsOn(true); }
    // A tap on a row's buy button: the button's click, when the button takes taps.
    bool TapBuy(EnhanceContentsType type) { return Tap(Row(type)->button_purchase.get()); }
    bool TapOpen() { return Tap(Locked()->button_open.get()); }
    static bool Tap(HButton* button) {
        if (!button || !button->isActiveAndEnabled()) return false;
        button->onClick.Invoke();
        return true;
    }
    // The rows that show, in the menu's order.
    std::vector<EnhanceContentsType> ShownRows() {
        std::vector<EnhanceContentsType> out;
        for (const auto& r : menu->contents)
            if (r && r->object().activeInHierarchy()) out.push_back(r->type);
        return out;
    }

    std::shared_ptr<RecordStore> store = std::make_shared<RecordStore>();
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::PhysicsSystem> physics;
    DataBase* db = nullptr;
    SaveLoader* loader = nullptr;
    GameWatcher* wallet = nullptr;
    IslandManager* islands = nullptr;
    BallGeneratorManager* generators = nullptr;
    CameraManager* camera = nullptr;
    CameraTargetCont* cameraTarget = nullptr;
    engine::FollowRig* rig = nullptr;
    UI_Manager* ui = nullptr;
    UI_EnhanceMenu_Island* menu = nullptr;
    // Builds more of the scene after the menu (other screens on the same canvas).
    std::function<void(engine::Scene&, engine::SceneObject& canvas)> buildMore;
    std::vector<BallGenerator*> generatorObjects;  // index - 1
    std::vector<IslandObjects> islandObjects;      // index - 1

private:
    void BuildScene(engine::Scene& s) {
        generatorObjects.clear();
        islandObjects.clear();
        engine::SceneObject& managers = s.CreateObject("Managers");
        db = &managers.AddComponent<DataBase>();
        FillTables(*db->mSO_WorldParameter);
        for (int d = 0; d < SO_MaterialData::kDesignCount; ++d)
            for (int g = 1; g <= 3; ++g) db->mSO_MaterialData->Design(d)->push_back(MaterialRef{g, glm::vec4(1.0f)});
        loader = &managers.AddComponent<SaveLoader>();
        loader->store = store;
        wallet = &managers.AddComponent<GameWatcher>();
        managers.AddComponent<BoosterManager>();
        managers.AddComponent<BaseUpgradeManager>();
        islands = &managers.AddComponent<IslandManager>();
        islands->parent_BallPool = &s.CreateObject("BallPool");
        generators = &managers.AddComponent<BallGeneratorManager>();
        engine::SceneObject& generatorParent = s.CreateObject("Generators");
        generators->trans_generatorParent = &generatorParent;
        for (int i = 1; i <= 3; ++i) generatorObjects.push_back(&AddGenerator(s, generatorParent, i));
        for (int i = 1; i <= 3; ++i) {
            islandObjects.push_back(AddIsland(s, i));
            islands->islandConts.emplace_back(islandObjects.back().island);
        }

        engine::SceneObject& target = s.CreateObject("CameraTarget");
        cameraTarget = &target.AddComponent<CameraTargetCont>();
        cameraTarget->moveLimit_max = glm::vec3(100.0f);
        cameraTarget->moveLimit_min = glm::vec3(-100.0f);
        rig = &s.CreateObject("Rig").AddComponent<engine::FollowRig>();
        rig->follow = &target;
        rig->lensFieldOfView = 70.0f;
        camera = &managers.AddComponent<CameraManager>();
        camera->freeMoveTargetCont = cameraTarget;
        camera->VC_1 = rig;

        ui = &managers.AddComponent<UI_Manager>();
        engine::UiCanvas& canvas = engine::UiFactory::Canvas(s, "Canvas");
        menu = &BuildEnhanceMenu(canvas.object(), ui);
        if (buildMore) buildMore(s, canvas.object());
    }

    static BallGenerator& AddGenerator(engine::Scene& s, engine::SceneObject& parent, int index) {
        auto& o = s.CreateObject("Generator" + std::to_string(index), &parent);
        o.transform().SetPosition(glm::vec3(4.0f * static_cast<float>(index), 10.0f, 0.0f));
        auto& g = o.AddComponent<BallGenerator>();
        g.index_generator = index;
        g.pf_ball = [](engine::SceneObject& root) {
            root.AddComponent<engine::SphereCollider>().radius = 0.25f;
            root.AddComponent<engine::RigidBody>();
            auto& ball = root.AddComponent<BallCont>();
            engine::Scene& scene = root.scene();
            ball.mesh = scene.CreateObject("Mesh", &root).AddComponent<engine::MeshRenderer>();
            ball.particle_ballDelete = scene.CreateObject("DeleteFx", &root).AddComponent<engine::ParticleBurst>();
            ball.particle_sp = scene.CreateObject("SpFx", &root).AddComponent<engine::ParticleBurst>();
        };
        g.ballInitialPoint = &s.CreateObject("Spawn", &o);
        g.obj_islandLocked = &s.CreateObject("Lock", &o);
        g.obj_hundle = &s.CreateObject("Handle", &o);
        g.eff_islandOpen = s.CreateObject("OpenFx", &o).AddComponent<engine::ParticleBurst>();
        g.eff_enhance = s.CreateObject("EnhanceFx", &o).AddComponent<engine::ParticleBurst>();
        return g;
    }

    static IslandObjects AddIsland(engine::Scene& s, int index) {
        IslandObjects p;
        engine::SceneObject& root = s.CreateObject("Island" + std::to_string(index));
        root.transform().SetPosition(glm::vec3(0.0f, -10.0f * static_cast<float>(index), 20.0f * static_cast<float>(index)));
        p.gimmick = &s.CreateObject("Gimmick", &root).AddComponent<StageCont_Island1>();
        p.gimmick->initialSpeed = 1.0f;
        p.gimmick->maxSpeed = 3.0f;
        p.gimmick->levelUpRate = 0.5f;
        for (int g = 1; g <= 3; ++g) {
            engine::SceneObject& go = s.CreateObject("Gate" + std::to_string(g), &root);
            go.SetTag(std::string(DataBase::TAG_ballPass));
            auto& box = go.AddComponent<engine::BoxCollider>();
            box.isTrigger = true;
            auto& gate = go.AddComponent<GateCont>();
            gate.gateIndex = g;
            gate.col = &box;
            gate.obj_active = &s.CreateObject("Body", &go);
            gate.tmp_rate = &s.CreateObject("Label", &go).AddComponent<engine::WorldText>();
            p.gates.push_back(&gate);
        }
        p.spikeObject = &s.CreateObject("Spikes", &root);
        p.spike = &root.AddComponent<SpikeCont>();
        p.spike->obj_spike = p.spikeObject;
        p.island = &root.AddComponent<IslandCont>();
        p.island->islandIndex = index;
        p.island->mStageBase = p.gimmick;
        for (GateCont* g : p.gates) p.island->gateConts.emplace_back(g);
        p.island->spikeConts.emplace_back(p.spike);
        p.island->obj_islandLocked = &s.CreateObject("Lock", &root);
        p.island->eff_islandOpen = s.CreateObject("OpenFx", &root).AddComponent<engine::ParticleBurst>();
        return p;
    }
};

}  // namespace enhancetest
