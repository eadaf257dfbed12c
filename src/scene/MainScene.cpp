#include "scene/MainScene.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ads/Admob_Banner.h"
#include "ads/Admob_Initialize.h"
#include "ads/Admob_Interstitial.h"
#include "ads/Admob_Reward.h"
#include "ads/TenjinManager.h"
#include "core/GameSetting.h"
#include "core/GameWatcher.h"
#include "core/SaveLoader.h"
#include "engine/camera/FollowRig.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "field/BallGeneratorManager.h"
#include "field/BallMaterialLibrary.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/GateCont_SP.h"
#include "field/IslandManager.h"
#include "field/MiniIsland_BonusManager.h"
#include "field/TouchCont.h"
#include "masterdata/DataBase.h"
#include "progression/BaseUpgradeManager.h"
#include "progression/BoosterManager.h"
#include "scene/PhysicsHost.h"
#include "scene/hooks/LayerHooks.h"
#include "scene/level/CameraHeightFollow.h"
#include "scene/level/DaytimeBuilder.h"
#include "scene/level/FieldGeometry.h"
#include "scene/level/FieldWiring.h"
#include "scene/level/GeneratorBuilder.h"
#include "scene/level/IslandBuilder.h"
#include "scene/level/Kit.h"
#include "scene/level/LevelLayout.h"
#include "scene/level/MiniIslandBuilder.h"
#include "scene/level/OfferSetup.h"
#include "scene/level/Palette.h"
#include "scene/level/SoundBuilder.h"
#include "scene/level/Tuning.h"
#include "ui/BuildScreens.h"

namespace scene {
namespace {

using L = LevelLayout;
using T = Tuning;
using engine::Ref;
using engine::SceneObject;

constexpr int kIslandCount = 5;
// Used when the shipped tables cannot be read.
constexpr int kFallbackGenerators = 7;
constexpr int kFallbackGates = 5;
constexpr int kMaxGates = 8;  // what the two gate banks of a lane hold
// The special offer's generator takes the special-ball material (catalogue position 50 and up).
constexpr int kSpecialOfferGeneratorIndex = 51;

int GeneratorCount(const DataBase& db) {
    int n = 0;
    for (const auto& r : db.mSO_WorldParameter->parameter_balls) n = std::max(n, r.index);
    return n > 0 ? n : kFallbackGenerators;
}

int GateCount(const DataBase& db, int island) {
    const auto row = db.mSO_WorldParameter->Get_ParameterGate_Count(island);
    const int n = row ? row->levelMax : kFallbackGates;
    return std::clamp(n, 1, kMaxGates);
}

struct Field {
    Deck collector;
    float collectorWidth = 0.0f;
    float collectorLength = 0.0f;
    std::vector<GeneratorParts> generators;
    GeneratorParts spGenerator;
    GateParts spGate;
    std::vector<IslandParts> islands;
    SceneObject* islandRoots[kIslandCount] = {};
    SceneObject* generatorParent = nullptr;
    SceneObject* ballPool = nullptr;
};

Field BuildField(engine::Scene& scene, const DataBase& db) {
    Field f;
    SceneObject& field = scene.CreateObject("Field");
    const int generators = GeneratorCount(db);

    // The collector under the generators: wide enough for the row, funnelling into the lane width.
    const float rowWidth = static_cast<float>(generators) * L::kGeneratorSpacing + 0.8f;
    f.collectorWidth = std::max(L::kLaneWidth, rowWidth);
    const float funnel = (f.collectorWidth - L::kLaneWidth) * 0.5f / L::kFunnelTan;
    f.collectorLength = L::kCollectorHead + funnel + L::kCollectorTail;
    SceneObject& collectorRoot = Kit::Node(field, "Collector", glm::vec3(0.0f));
    f.collector = FieldGeometry::BuildLane(collectorRoot, f.collectorLength, L::kLaneWidth, Palette::Lane(0),
                                           f.collectorWidth, L::kCollectorHead);

    // The generators in a row over the head of the collector: the manager walks these children.
    f.generatorParent = &Kit::Node(field, "Generators", glm::vec3(0.0f));
    const float rowZ = f.collectorLength * 0.5f - L::kCollectorHead * 0.5f;
    for (int i = 1; i <= generators; ++i) {
        const float x = (static_cast<float>(i) - (static_cast<float>(generators) + 1.0f) * 0.5f) * L::kGeneratorSpacing;
        const glm::vec3 spawn = f.collector.World({x, L::kGeneratorSpawnHeight, rowZ});
        f.generators.push_back(GeneratorBuilder::Build(*f.generatorParent, "Generator" + std::to_string(i), i, spawn,
                                                       Palette::GeneratorBody(i), Palette::Ball(i),
                                                       std::to_string(i)));
    }

    // The special offer's own generator and gate stand on the shared path below the funnel.
    const float spZ = -f.collectorLength * 0.5f + L::kCollectorTail - 2.0f;
    const glm::vec3 spSpawn = f.collector.World({0.0f, L::kGeneratorSpawnHeight + 0.6f, spZ});
    f.spGenerator = GeneratorBuilder::Build(field, "GeneratorSP", kSpecialOfferGeneratorIndex, spSpawn,
                                            Palette::Gold(), BallMaterialLibrary::Get(db.mSO_MaterialData->SPballMaterial),
                                            "SP");
    f.spGate = IslandBuilder::BuildGate(*f.collector.lane, "GateSP", -f.collectorLength * 0.5f + 2.0f, L::kLaneWidth,
                                        Palette::GateBodySP(), glm::vec2(L::kOfferGateLabelSide, 0.0f));

    IslandBuilder::BuildPad(*f.collector.lane, {0.0f, 0.0f, -f.collectorLength * 0.5f + L::kCollectorTail - 0.8f});

    // The islands, one below the other.
    f.islands.reserve(kIslandCount);  // `upper` points into it
    const Deck* upper = &f.collector;
    for (int i = 1; i <= kIslandCount; ++i) {
        SceneObject& root =
            Kit::Node(field, "Island" + std::to_string(i), FieldGeometry::NextRoot(*upper, L::kLaneLength));
        f.islandRoots[i - 1] = &root;
        f.islands.push_back(IslandBuilder::Build(root, i, GateCount(db, i)));
        FieldGeometry::BuildShaft(*upper, f.islands.back().deck);
        upper = &f.islands.back().deck;
    }
    FieldGeometry::BuildBin(field, *upper, Palette::Lane(kIslandCount));

    // The catch-all under the whole field.
    const glm::vec3 top = f.collector.World({0.0f, 0.0f, f.collectorLength * 0.5f});
    const glm::vec3 lip = upper->LipWorld();
    FieldGeometry::BuildCatchAll(field, {-f.collectorWidth, lip.y - L::kBinDepth - L::kDrop, lip.z},
                                 {f.collectorWidth, top.y, top.z});
    // A root of its own: the balls' hooks test their parents' activation every frame.
    f.ballPool = &scene.CreateObject("BallPool");
    return f;
}

void BuildCamera(engine::Scene& scene, SceneObject& managers, const Field& f) {
    const glm::vec3 top = f.collector.World({0.0f, 0.0f, f.collectorLength * 0.5f});
    const glm::vec3 end = f.islands.back().deck.LipWorld();
    // The free-move target starts over the generators and island 1; the limits hold it over the field.
    SceneObject& targetObj = scene.CreateObject("CameraTarget");
    const glm::vec3 start = f.collector.World({0.0f, 0.0f, -f.collectorLength * 0.2f});
    targetObj.transform().SetLocalPosition(start);
    auto& target = targetObj.AddComponent<CameraTargetCont>();
    target.moveSpeed = T::kCameraMoveSpeed;
    // The limits take in every generator and every island (the places the menu points the camera at).
    glm::vec3 lo{0.0f, 0.0f, end.z}, hi{0.0f, 0.0f, top.z - 1.0f};
    for (const GeneratorParts& g : f.generators) {
        const glm::vec3 p = g.root->transform().position();
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    target.moveLimit_max = {hi.x, 0.0f, hi.z};
    target.moveLimit_min = {lo.x, 0.0f, lo.z};

    SceneObject& cameraObj = scene.CreateObject("Main Camera");
    cameraObj.SetTag(engine::Camera::kMainTag);
    auto& camera = cameraObj.AddComponent<engine::Camera>();
    camera.SetFieldOfView(T::kZoomBase);
    camera.SetBackgroundColor(Palette::Sky());
    camera.SetClipPlanes(0.5f, 300.0f);

    SceneObject& rigObj = scene.CreateObject("CameraRig");
    rigObj.transform().SetLocalEulerAngles({T::kCameraPitch, 0.0f, 0.0f});
    auto& rig = rigObj.AddComponent<engine::FollowRig>();
    rig.follow = Ref<SceneObject>(&targetObj);
    rig.camera = Ref<engine::Camera>(&camera);
    rig.lensFieldOfView = T::kZoomBase;
    rig.damping = T::kCameraDamping;
    const float pitch = glm::radians(T::kCameraPitch);
    rig.followOffset = {0.0f, T::kCameraDistance * std::sin(pitch), -T::kCameraDistance * std::cos(pitch)};

    auto& height = rigObj.AddComponent<CameraHeightFollow>();
    height.rig = Ref<engine::FollowRig>(&rig);
    height.baseOffset = rig.followOffset;
    // Locked: back along the view axis to the lock distance, then down along the view's up so the target
    // shows above the middle (the lock uses the base field of view).
    const glm::vec3 forward{0.0f, -std::sin(pitch), std::cos(pitch)};
    const glm::vec3 up{0.0f, std::cos(pitch), std::sin(pitch)};
    const float rise = T::kCameraLockDistance * std::tan(glm::radians(T::kZoomBase * 0.5f)) * T::kCameraLockRise;
    height.lockedOffset = -forward * (T::kCameraLockDistance - T::kCameraDistance) - up * rise;
    height.profile.push_back({top.z, top.y});
    height.profile.push_back({f.collector.LipWorld().z, f.collector.LipWorld().y});
    for (const IslandParts& island : f.islands) {
        const glm::vec3 a = island.deck.World({0.0f, 0.0f, island.deck.length * 0.5f});
        const glm::vec3 b = island.deck.LipWorld();
        height.profile.push_back({a.z, a.y});
        height.profile.push_back({b.z, b.y});
    }

    auto& manager = managers.AddComponent<CameraManager>();
    manager.freeMoveTargetCont = Ref<CameraTargetCont>(&target);
    manager.VC_1 = Ref<engine::FollowRig>(&rig);
    manager.zoomBase = T::kZoomBase;
    manager.zoom_min = T::kZoomMin;
    manager.zoom_max = T::kZoomMax;
    managers.AddComponent<TouchCont>();

    SceneObject& sun = scene.CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({50.0f, 30.0f, 0.0f});
    auto& sunlight = sun.AddComponent<engine::DirectionalLight>();
    sunlight.SetColor(Palette::Sunlight());
    sunlight.SetIntensity(T::kSunIntensity);
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    WireLayerHooks();
    SceneObject& system = scene.CreateObject("System");
    system.AddComponent<PhysicsHost>();
    BuildSound(scene);

    // The game-wide managers.
    SceneObject& managers = scene.CreateObject("Managers");
    auto& db = managers.AddComponent<DataBase>();
    db.LoadShipped();
    managers.AddComponent<GameSetting>();
    managers.AddComponent<SaveLoader>();
    managers.AddComponent<GameWatcher>();
    managers.AddComponent<BaseUpgradeManager>();
    auto& boosters = managers.AddComponent<BoosterManager>();
    boosters.setRate_ballGene = T::kBoostGenerateRate;
    boosters.endTime_ballGene = T::kBoostGenerateSeconds;
    boosters.setRate_ballValue = T::kBoostValueRate;
    boosters.endTime_ballValueUp = T::kBoostValueSeconds;
    boosters.setRate_ballSize = T::kBoostSizeRate;
    boosters.endTime_ballSizeDown = T::kBoostSizeSeconds;
    // The ad gates in this order, before every screen: a reward asked for by a tap or by a manager above
    // runs in the same frame, and a grant restarts a cooldown already counted in that frame.
    managers.AddComponent<Admob_Interstitial>().duration = T::kInterstitialSeconds;
    managers.AddComponent<Admob_Reward>();
    // The ads service's start-up, the bottom banner and the attribution connects (keys: their settings).
    managers.AddComponent<Admob_Initialize>();
    managers.AddComponent<Admob_Banner>();
    managers.AddComponent<TenjinManager>();

    auto& bonus = managers.AddComponent<MiniIsland_BonusManager>();
    bonus.getRate = T::kBonusCoinRate;
    bonus.randomRate = T::kBonusCoinSpread;
    bonus.minCount_gem = T::kBonusGemMin;
    bonus.maxCount_gem = T::kBonusGemMax;
    bonus.buffRate_gate.assign(T::kBuffRates.begin(), T::kBuffRates.end());
    bonus.buffTime.assign(T::kBuffSeconds.begin(), T::kBuffSeconds.end());

    Field f = BuildField(scene, db);

    auto& islands = managers.AddComponent<IslandManager>();
    islands.parent_BallPool = Ref<SceneObject>(f.ballPool);
    for (int i = 0; i < kIslandCount; ++i)
        islands.islandConts.push_back(Ref<IslandCont>(&FieldWiring::Island(*f.islandRoots[i], f.islands[i])));
    for (int i = 0; i < kIslandCount; ++i) {
        const T::MiniIsland& m = T::kMiniIslands[static_cast<std::size_t>(i)];
        islands.miniIslandConts.push_back(
            Ref<MiniIslandBase>(&MiniIslandBuilder::Build(*f.islandRoots[i], i + 1, m.kind, m.cooltime)));
    }

    auto& generators = managers.AddComponent<BallGeneratorManager>();
    generators.trans_generatorParent = Ref<SceneObject>(f.generatorParent);
    for (const GeneratorParts& g : f.generators) FieldWiring::Generator(g, g.index);
    // The special offer's generator and gate are authored off: closed, and the gate's trigger and body off.
    // Only the special offer switches them on and off.
    AddOfferManagers(managers, FieldWiring::Generator(f.spGenerator, kSpecialOfferGeneratorIndex),
                     FieldWiring::WireGate<GateCont_SP>(f.spGate));

    BuildCamera(scene, managers, f);
    BuildDaytime(scene, managers, f.islands);

    // The screens; a ball's coin text takes its generator's colour.
    std::vector<TextColorData> coinTextColors;
    for (const GeneratorParts& g : f.generators) coinTextColors.push_back({g.index, Palette::Ball(g.index)->color});
    coinTextColors.push_back({kSpecialOfferGeneratorIndex, db.mSO_MaterialData->SPballMaterial.color});
    BuildScreens(scene, std::move(coinTextColors));
}

}  // namespace scene
