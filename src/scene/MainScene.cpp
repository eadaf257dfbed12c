#include "scene/MainScene.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "masterdata/DataBase.h"
#include "scene/FieldGeometry.h"
#include "scene/GeneratorBuilder.h"
#include "scene/IslandBuilder.h"
#include "scene/Kit.h"
#include "scene/LevelLayout.h"
#include "scene/Palette.h"
#include "scene/PhysicsHost.h"

namespace scene {
namespace {

using L = LevelLayout;
using engine::SceneObject;

constexpr int kIslandCount = 5;
// Used when the shipped tables cannot be read.
constexpr int kFallbackGenerators = 5;
constexpr int kFallbackGates = 5;
constexpr int kMaxGates = 8;  // what the two gate banks of a lane hold

int GeneratorCount(const DataBase& db) {
    const auto& rows = db.mSO_WorldParameter->parameter_balls;
    int n = 0;
    for (const auto& r : rows) n = std::max(n, r.index);
    return n > 0 ? n : kFallbackGenerators;
}

int GateCount(const DataBase& db, int island) {
    const auto row = db.mSO_WorldParameter->Get_ParameterGate_Count(island);
    const int n = row ? row->levelMax : kFallbackGates;
    return std::clamp(n, 1, kMaxGates);
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    SceneObject& system = scene.CreateObject("System");
    system.AddComponent<PhysicsHost>();

    SceneObject& managers = scene.CreateObject("Managers");
    auto& db = managers.AddComponent<DataBase>();
    try {
        db.LoadFolder(DataBase::ShippedFolder());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("shipped master data not loaded: ") + e.what());
    }
    const int generators = GeneratorCount(db);

    SceneObject& field = scene.CreateObject("Field");

    // The collector under the generators: wide enough for the row, funnelling into the lane width.
    const float rowWidth = static_cast<float>(generators) * L::kGeneratorSpacing + 0.8f;
    const float collectorWidth = std::max(L::kLaneWidth, rowWidth);
    const float funnel = (collectorWidth - L::kLaneWidth) * 0.5f / L::kFunnelTan;
    const float collectorLength = L::kCollectorHead + funnel + L::kCollectorTail;
    SceneObject& collectorRoot = Kit::Node(field, "Collector", glm::vec3(0.0f));
    const Deck collector = FieldGeometry::BuildLane(collectorRoot, collectorLength, L::kLaneWidth, Palette::Lane(0),
                                                    collectorWidth, L::kCollectorHead);

    // The generators in a row over the head of the collector.
    SceneObject& generatorParent = Kit::Node(field, "Generators", glm::vec3(0.0f));
    const float rowZ = collectorLength * 0.5f - L::kCollectorHead * 0.5f;
    std::vector<GeneratorParts> generatorParts;
    for (int i = 1; i <= generators; ++i) {
        const float x = (static_cast<float>(i) - (static_cast<float>(generators) + 1.0f) * 0.5f) * L::kGeneratorSpacing;
        const glm::vec3 spawn = collector.World({x, L::kGeneratorSpawnHeight, rowZ});
        generatorParts.push_back(GeneratorBuilder::Build(generatorParent, "Generator" + std::to_string(i), i, spawn,
                                                         Palette::GeneratorBody(i), Palette::Ball(i),
                                                         std::to_string(i)));
    }

    // The special offer's own generator and gate stand on the shared path below the funnel.
    const float spZ = -collectorLength * 0.5f + L::kCollectorTail - 2.0f;
    const glm::vec3 spSpawn = collector.World({0.0f, L::kGeneratorSpawnHeight + 0.6f, spZ});
    GeneratorParts spGenerator = GeneratorBuilder::Build(field, "GeneratorSP", 1, spSpawn, Palette::Gold(),
                                                         Palette::Ball(1), "SP");
    GateParts spGate = IslandBuilder::BuildGate(*collector.lane, "GateSP", -collectorLength * 0.5f + 2.0f,
                                                L::kLaneWidth, Palette::GateBodySP());
    (void)spGenerator;
    spGate.trigger->SetEnabled(false);
    spGate.body->SetActive(false);

    // The islands, one below the other.
    std::vector<IslandParts> islands;
    islands.reserve(kIslandCount);  // `upper` points into it
    const Deck* upper = &collector;
    for (int i = 1; i <= kIslandCount; ++i) {
        SceneObject& root = Kit::Node(field, "Island" + std::to_string(i), FieldGeometry::NextRoot(*upper, L::kLaneLength));
        islands.push_back(IslandBuilder::Build(root, i, GateCount(db, i)));
        FieldGeometry::BuildShaft(*upper, islands.back().deck, Palette::Lane(i - 1));
        upper = &islands.back().deck;
    }
    FieldGeometry::BuildBin(field, *upper, Palette::Lane(kIslandCount));

    // The catch-all under the whole field.
    glm::vec3 min{-collectorWidth, upper->LipWorld().y - L::kBinDepth - L::kDrop, upper->LipWorld().z};
    glm::vec3 max{collectorWidth, collector.World({0.0f, 0.0f, collectorLength * 0.5f}).y,
                  collector.World({0.0f, 0.0f, collectorLength * 0.5f}).z};
    FieldGeometry::BuildCatchAll(field, min, max);
}

}  // namespace scene
