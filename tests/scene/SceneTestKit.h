#pragma once
// Runs of the real main scene on a save store in a temporary folder, with a record written before start-up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameWatcher.h"
#include "core/SaveData.h"
#include "core/SaveDataJson.h"
#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/random/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/store/DeviceStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreWriter.h"
#include "engine/time/Time.h"
#include "engine/uikit/UiEventSystem.h"
#include "field/BallCont.h"
#include "field/BallGenerator.h"
#include "field/BallGeneratorManager.h"
#include "scene/MainScene.h"

namespace scenetest {

// A fresh temporary folder holding the device store for one test; removed with everything in it.
class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballisles-scene-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path_ = made;
        engine::DeviceStore::SetFolder(path_.string());
    }
    ~TempStore() {
        engine::StoreWriter::WaitUntilIdle();
        engine::DeviceStore::SetFolder("");
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // Stores a record as the game would find it at start-up.
    void Put(const SaveData& record) {
        ASSERT_TRUE(engine::DeviceStore::Get()->SetString("key_playerSaveData", SaveDataJson::ToText(record)));
    }

private:
    std::filesystem::path path_;
};

struct Levels {
    int stage = 1, gate = 1, gateCount = 1, spike = 1;      // islands
    int time = 1, value = 1, chance = 1;                   // generators
};

// A record with the given islands and generators open at the given levels; the others closed at level 0.
inline SaveData Record(int openIslands, int openGenerators, Levels lv, int islands = 5, int generators = 7) {
    SaveData d;
    for (int i = 1; i <= islands; ++i) {
        const bool open = i <= openIslands;
        d.levelData_island.push_back(IslandData{i, open, open ? lv.stage : 0, open ? lv.gate : 0,
                                                open ? lv.gateCount : 0, open ? lv.spike : 0});
    }
    for (int i = 1; i <= generators; ++i) {
        const bool open = i <= openGenerators;
        d.levelData_generator.push_back(
            GeneratorData{i, open, open ? lv.time : 0, open ? lv.value : 0, open ? lv.chance : 0});
    }
    return d;
}

// Follows every ball of the regular generators: when it was launched and whether it came back.
class BallLedger {
public:
    struct Entry {
        BallCont::state last = BallCont::state::NotUse;
        double launchedAt = 0.0;
    };

    // Call once per frame.
    void Observe() {
        const double now = engine::Time::time();
        int playing = 0;
        for (BallCont* ball : Balls()) {
            Entry& e = entries_[ball];
            const BallCont::state s = ball->currentState();
            if (e.last == BallCont::state::NotUse && s != BallCont::state::NotUse) {
                e.launchedAt = now;
                ++launches_;
            }
            if (e.last != BallCont::state::NotUse && s == BallCont::state::NotUse) {
                ++returns_;
                longestLife_ = std::max(longestLife_, now - e.launchedAt);
            }
            e.last = s;
            if (s != BallCont::state::NotUse) ++playing;
        }
        maxInPlay_ = std::max(maxInPlay_, playing);
        inPlay_ = playing;
    }

    // Balls not back in their pool that were launched more than `seconds` ago.
    int OlderThan(double seconds) const {
        const double now = engine::Time::time();
        int n = 0;
        for (const auto& [ball, e] : entries_)
            if (e.last != BallCont::state::NotUse && now - e.launchedAt > seconds) ++n;
        return n;
    }
    std::vector<glm::vec3> PositionsOlderThan(double seconds) const {
        const double now = engine::Time::time();
        std::vector<glm::vec3> out;
        for (const auto& [ball, e] : entries_)
            if (e.last != BallCont::state::NotUse && now - e.launchedAt > seconds)
                out.push_back(ball->transform().position());
        return out;
    }

    int launches() const { return launches_; }
    int returns() const { return returns_; }
    int inPlay() const { return inPlay_; }
    int maxInPlay() const { return maxInPlay_; }
    int pooled() const { return static_cast<int>(entries_.size()); }
    // The longest time a ball took from its launch to its return.
    double longestLife() const { return longestLife_; }

private:
    static std::vector<BallCont*> Balls() {
        std::vector<BallCont*> out;
        if (BallGeneratorManager* m = BallGeneratorManager::Inst())
            for (const auto& g : m->list_ballGenerators)
                if (g)
                    for (const auto& b : g->list_ballCont)
                        if (b) out.push_back(b.get());
        return out;
    }

    std::map<BallCont*, Entry> entries_;
    int launches_ = 0, returns_ = 0, inPlay_ = 0, maxInPlay_ = 0;
    double longestLife_ = 0.0;
};

// Steps frames of 1/45 s for `seconds` of game time, observing the balls after each.
inline void Play(engine::Runtime& rt, BallLedger& ledger, float seconds) {
    const int frames = static_cast<int>(seconds * 45.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
        rt.Step(1.0f / 45.0f);
        ledger.Observe();
    }
}

// A position as lane coordinates (x across, y over the floor, z along) of the island or collector it lies on.
inline std::string Where(engine::Scene& s, glm::vec3 p) {
    std::string best = "world (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
    float bestY = 1e9f;
    for (engine::SceneObject* root : s.roots())
        for (const char* name : {"Collector", "Island1", "Island2", "Island3", "Island4", "Island5"})
            if (engine::SceneObject* deck = root->FindChild(name)) {
                const glm::vec3 l = deck->FindChild("Lane")->transform().InverseTransformPoint(p);
                if (l.z < 14.0f && l.z > -16.0f && std::abs(l.y) < bestY) {
                    bestY = std::abs(l.y);
                    best = std::string(name) + " lane (" + std::to_string(l.x) + ", " + std::to_string(l.y) + ", " +
                           std::to_string(l.z) + ")";
                }
            }
    return best;
}

// A test that runs the main scene on a store of its own: input and UI events reset, the random source seeded,
// a portrait screen and the wall clock at noon on 1 June 2026. Afterwards the host goes first, the store's
// writes land, and the clock and the screen size are put back.
class HostedSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 45.0f;

    explicit HostedSceneTest(std::uint64_t seed) : seed_(seed) {}
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Reset();
        engine::UiEventSystem::Reset();
        engine::Random::Seed(seed_);
        engine::WallClock::Install(
            std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2026, 6, 1, 12, 0, 0)));
    }
    void TearDown() override {
        host.reset();
        engine::StoreWriter::WaitUntilIdle();
        engine::WallClock::Install(nullptr);
        engine::Screen::SetSize(1080, 1920);
    }
    // Steps frames of kFrame for `seconds` of game time.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) host->runtime().Step(kFrame);
    }

    std::unique_ptr<TempStore> store;
    std::unique_ptr<engine::GameHost> host;

private:
    std::uint64_t seed_;
};

inline std::int64_t Coins() { return GameWatcher::Inst() ? GameWatcher::Inst()->coin() : 0; }

}  // namespace scenetest
