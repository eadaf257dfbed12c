// Runs the main scene off-screen for a number of seconds of game time at a fixed frame delta and
// a fixed seed, as fast as it can, and writes the last frame as PNG.
//   snapshot SECONDS OUT.png [SCREEN] [WIDTHxHEIGHT]
// SCREEN names a screen to open before the last frame (see Screens()), or a store fault to show. The run uses a fresh store in a
// temporary folder, so it starts a new game and never touches the player's save; if the environment
// variable BALLISLES_SNAPSHOT_RECORD names a file, its text is stored there as the save record first.
// BALLISLES_SNAPSHOT_CLOCK=HH:MM sets the wall clock the run reads (the day cycle follows its minute).
#include "core/DateStamp.h"
#include "core/GameWatcher.h"
#include "core/IslandData.h"
#include "core/SaveDataJson.h"
#include "debug/DebugCanvas.h"
#include "engine/app/GameHost.h"
#include "engine/app/Runtime.h"
#include "engine/app/Window.h"
#include "engine/clock/WallClock.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/PointLight.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DeviceStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "field/BallCont.h"
#include "field/CameraManager.h"
#include "field/CameraTargetCont.h"
#include "field/IslandManager.h"
#include "field/MiniIsland_BonusManager.h"
#include "progression/SpecialOfferManager.h"
#include "scene/DevTools.h"
#include "ui/baseupgrade/UI_BaseUpgradeManager.h"
#include "ui/enhance/UI_EnhanceIslandOpen.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/enhance/UI_EnhanceToggleCont.h"
#include "ui/hud/UI_Header.h"
#include "ui/hud/UI_zoomSlider.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_OfflineEarning.h"
#include "ui/popups/UI_PopUp_Bonus.h"
#include "ui/popups/UI_Setting.h"
#include "ui/shop/UI_ShopManager_BallDesign.h"
#include "ui/shop/UI_ShopTabManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sqlite3.h>
#include <unistd.h>

namespace {

constexpr float kFrameDelta = 1.0f / 45.0f;
constexpr std::uint64_t kSeed = 20240101;

int CountObjects(const engine::SceneObject& o) {
    int n = 1;
    for (const engine::SceneObject* c : o.children()) n += CountObjects(*c);
    return n;
}

// The enhancement menu in one of its modes, its opening animation run to its end.
bool OpenEnhanceMenu(EnhanceMenuType mode) {
    UI_Manager* ui = UI_Manager::Inst();
    UI_EnhanceMenu_Island* menu = ui ? ui->mUI_EnhanceMenu_Island.get() : nullptr;
    if (!menu) return false;
    menu->OpenAndSetType(mode);
    menu->seq_open.Kill(true);
    return true;
}

// Game time a camera move needs to settle (the rig's damping closes two thirds in 0.12 s).
constexpr double kCameraSettleSeconds = 1.5;

// The zoom-in button pressed twice; a second later the enhancement menu opened on its generators, and closed
// again once the camera has arrived on generator 1: the field as the closing gives it back.
constexpr float kZoomEaseSeconds = 1.0f;
bool ZoomInThenOpenAndCloseTheMenu(engine::Scene& scene) {
    UI_zoomSlider* zoom = scene.FindComponent<UI_zoomSlider>();
    if (!zoom) return false;
    zoom->CallBack_ZoomIn();
    zoom->CallBack_ZoomIn();
    engine::Tweens::DelayedCall(kZoomEaseSeconds, [] { OpenEnhanceMenu(EnhanceMenuType::Generator); });
    engine::Tweens::DelayedCall(kZoomEaseSeconds + static_cast<float>(kCameraSettleSeconds), [] {
        if (UI_Manager* ui = UI_Manager::Inst())
            if (UI_EnhanceMenu_Island* menu = ui->mUI_EnhanceMenu_Island.get()) menu->Close();
    });
    return true;
}

// The enhancement menu on generator 2, locked in a new game: its locked panel.
bool OpenLockedPanel() {
    if (!OpenEnhanceMenu(EnhanceMenuType::Generator)) return false;
    UI_EnhanceMenu_Island* menu = UI_Manager::Inst()->mUI_EnhanceMenu_Island.get();
    if (menu->toggles.size() < 2 || !menu->toggles[1] || !menu->toggles[1]->toggle) return false;
    menu->toggles[1]->toggle->SetIsOn(true);
    return menu->content_islandOpen && menu->content_islandOpen->object().activeInHierarchy();
}

// The header's base-upgrade, shop or settings button, the opening animations run to their end.
bool OpenFromHeader(void (UI_Header::*button)()) {
    UI_Manager* ui = UI_Manager::Inst();
    UI_Header* header = ui ? ui->mUI_Header.get() : nullptr;
    if (!header) return false;
    (header->*button)();
    UI_PopUpBase* popups[] = {ui->mUI_BaseUpgradeManager.get(), ui->mUI_ShopTabManager.get(),
                              ui->mUI_ShopManager_BallDesign.get(), ui->mUI_Setting.get()};
    for (UI_PopUpBase* popup : popups)
        if (popup && popup->object().activeSelf()) popup->seq_open.Kill(true);
    return true;
}

// The camera locked on island n, as the enhancement menu's island tab points it.
bool PointCameraAtIsland(int n) {
    CameraManager* camera = CameraManager::Inst();
    IslandManager* islands = IslandManager::Inst();
    if (!camera || !islands) return false;
    camera->CameraTargetToIsland(islands->Get_islandPosition(n));
    return true;
}

// The special offer drawn again until it is of that kind, and ready at the next frame.
bool MakeOfferReady(SpecialOfferType kind) {
    SpecialOfferManager* offers = SpecialOfferManager::Inst();
    if (!offers || offers->currentState() != SpecialOfferManager::OfferState::Charging) return false;
    for (int tries = 0; tries < 100 && offers->selectType != kind; ++tries) offers->Init();
    offers->timer = offers->setOfferDuration;
    return offers->selectType == kind;
}

// An offer of the kind claimed (as the reward gate would), running with its gauge.
bool ClaimOffer(SpecialOfferType kind) {
    if (!MakeOfferReady(kind)) return false;
    SpecialOfferManager::Inst()->OfferClaim();
    return true;
}

bool OfflinePopupShown() {
    UI_Manager* ui = UI_Manager::Inst();
    UI_OfflineEarning* popup = ui ? ui->mUI_OfflineEarning.get() : nullptr;
    return popup && popup->object().activeSelf();
}

// The save record as it was left 3 h 40 min ago: the given one, or a new game's.
std::string AbsentRecord(const std::optional<std::string>& record) {
    SaveData data;
    if (record)
        if (auto parsed = SaveDataJson::FromText(*record)) data = std::move(*parsed);
    const engine::WallClock& clock = engine::WallClock::Current();
    data.lastSaveDate = DateStamp::FromUtcTicks(clock.UtcNowTicks() - 3 * engine::kTicksPerHour - 40 * engine::kTicksPerMinute);
    return SaveDataJson::ToText(data);
}

// The bonus popup with a drawn bonus of the kind, offered for mini-island `index`, its opening run to its end.
bool OpenBonus(MiniIslandBonusType kind, int index) {
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    UI_Manager* ui = UI_Manager::Inst();
    UI_PopUp_Bonus* popup = ui ? ui->mUI_PopUp_Bonus.get() : nullptr;
    if (!bonus || !popup) return false;
    bonus->UIActivate(index, kind, nullptr);
    popup->seq_open.Kill(true);
    return popup->object().activeSelf();
}

// Island 1's mini-island takes its bonus, so it charges, and the camera locks on island 1.
bool ChargeFirstMiniIsland() {
    IslandManager* islands = IslandManager::Inst();
    MiniIslandBase* mini = islands ? islands->Get_MiniIslandBase(1) : nullptr;
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    if (!mini || !bonus || mini->currentState != MiniIslandBase::state::Ready) return false;
    mini->ClickCallback();
    bonus->NormalBonusGet();
    if (UI_Manager* ui = UI_Manager::Inst())
        if (UI_PopUp_Bonus* popup = ui->mUI_PopUp_Bonus.get()) popup->Close();
    // The free camera over the island, as a player who dragged there sees it.
    CameraManager* camera = CameraManager::Inst();
    if (!camera || !camera->freeMoveTargetCont) return false;
    glm::vec3 at = mini->transform().position();
    at.x = islands->Get_islandPosition(1).x;
    camera->freeMoveTargetCont->SetPosition(at);
    return true;
}

// How long the camera stays away from island 3 in the screen `buff-bar`.
constexpr float kCameraAwaySeconds = 2.0f;

// The given save record, or a new game's, with islands 1 to 3 open at level 1.
std::string IslandsToThreeOpen(const std::optional<std::string>& record) {
    SaveData data;
    if (record)
        if (auto parsed = SaveDataJson::FromText(*record)) data = std::move(*parsed);
    for (std::int32_t n = 1; n <= 3; ++n) {
        auto it = std::find_if(data.levelData_island.begin(), data.levelData_island.end(),
                               [n](const IslandData& d) { return d.islandIndex == n; });
        if (it == data.levelData_island.end()) it = data.levelData_island.insert(data.levelData_island.end(), IslandData{n});
        if (!it->isOpen) *it = IslandData{n, true, 1, 1, 1, 1};
    }
    return SaveDataJson::ToText(data);
}

// Island 3's gate-rate buff granted with its bar, the camera on island 5 for a while and then back on island 3.
bool BuffBarAfterTheCameraWasAway() {
    IslandManager* islands = IslandManager::Inst();
    MiniIslandBase* mini = islands ? islands->Get_MiniIslandBase(3) : nullptr;
    MiniIsland_BonusManager* bonus = MiniIsland_BonusManager::Inst();
    CameraManager* camera = CameraManager::Inst();
    if (!mini || !bonus || !camera || mini->currentState != MiniIslandBase::state::Ready) return false;
    mini->ClickCallback();
    bonus->NormalBonusGet();
    if (UI_Manager* ui = UI_Manager::Inst())
        if (UI_PopUp_Bonus* popup = ui->mUI_PopUp_Bonus.get()) popup->Close();
    camera->CameraTargetToIsland(islands->Get_islandPosition(5));
    engine::Tweens::DelayedCall(kCameraAwaySeconds, [] {
        if (CameraManager* c = CameraManager::Inst())
            if (IslandManager* i = IslandManager::Inst()) c->CameraTargetToIsland(i->Get_islandPosition(3));
    });
    return mini->currentState == MiniIslandBase::state::BuffActivate;
}

// The run starts in a 540x960 window that widens to the asked size after a second of play, as a player
// widens the window.
bool WidenAfterASecond() {
    const glm::ivec2 size(engine::Screen::width(), engine::Screen::height());
    engine::Screen::SetSize(540, 960);
    engine::Tweens::DelayedCall(1.0f, [size] { engine::Screen::SetSize(size.x, size.y); });
    return true;
}

// The debug menu opened by its toggle.
bool OpenDebugMenu(engine::Scene& scene) {
    DebugCanvas* menu = scene.FindComponent<DebugCanvas>();
    if (!menu) return false;
    menu->DebugMenuActivate();
    return true;
}

// The finger overlay pressed on the play field, a little right of the middle.
bool PressFinger() {
    const glm::vec2 at = engine::Screen::size() * glm::vec2(0.56f, 0.42f);
    engine::Input::Move(at);
    engine::Input::Press(at);
    return true;
}

// Another program's connection to the save file, holding what `sql` locked until the run ends.
bool HoldStoreFile(const char* sql) {
    static sqlite3* other = nullptr;
    if (other) return false;
    const std::string file = (std::filesystem::path(engine::DeviceStore::Folder()) / engine::DeviceStore::kFileName).string();
    return sqlite3_open(file.c_str(), &other) == SQLITE_OK && sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The save file locked whole by another program before start-up: the cover says so while it retries.
bool LockStoreFile() {
    engine::DeviceStore::Install(nullptr);  // this run's own connection lets go first
    return HoldStoreFile("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
}

// Another program holds the right to write, and a save is asked: the line over the field says it failed.
bool BlockSaves() {
    GameWatcher* wallet = GameWatcher::Inst();
    if (!wallet || !HoldStoreFile("BEGIN EXCLUSIVE")) return false;
    wallet->Set_Coin_ForceSave(0, 0.0f);
    return true;
}

// A screen the tool can open: `open` runs `leadSeconds` of game time before the last frame (0: just
// before it), so what it starts has run that long when the frame is drawn. `tools` are the developer tools
// the scene is built with for it.
struct ScreenOpening {
    std::function<bool(engine::Scene&)> open;
    double leadSeconds = 0.0;
    scene::MainSceneOptions tools{};
    // When set, the save record the run starts from (given the one from the environment, if any).
    std::function<std::string(const std::optional<std::string>&)> record{};
    // When set, runs before the scene loads; false: it could not.
    std::function<bool()> beforeLoad{};
};

// Screens the tool can open before the last frame, by name.
const std::map<std::string, ScreenOpening>& Screens() {
    static const std::map<std::string, ScreenOpening> screens = [] {
        std::map<std::string, ScreenOpening> s = {
            {"base-upgrade", {[](engine::Scene&) { return OpenFromHeader(&UI_Header::ClickCallBack_BaseUPgradeActivate); }, 0.0}},
            {"shop", {[](engine::Scene&) { return OpenFromHeader(&UI_Header::ClickCallBack_ShopMenuActivate); }, 0.0}},
            {"offline", {[](engine::Scene&) { return OfflinePopupShown(); }, 0.0, {}, AbsentRecord}},
            {"offer-generator", {[](engine::Scene&) { return MakeOfferReady(SpecialOfferType::Generator); }, 0.5}},
            {"offer-gate", {[](engine::Scene&) { return MakeOfferReady(SpecialOfferType::Gate); }, 0.5}},
            {"offer-running", {[](engine::Scene&) { return ClaimOffer(SpecialOfferType::Generator); }, 8.0}},
            {"offer-gate-running", {[](engine::Scene&) { return ClaimOffer(SpecialOfferType::Gate); }, 8.0}},
            {"settings", {[](engine::Scene&) { return OpenFromHeader(&UI_Header::ClickCallBack_SettingActivate); }, 0.0}},
        };
        s["debug"] = {OpenDebugMenu, 0.0, {.debugMenu = true}};
        s["promo"] = {[](engine::Scene&) { return PressFinger(); }, 0.5, {.promoFinger = true}};
        s["bonus-coin"] = {[](engine::Scene&) { return OpenBonus(MiniIslandBonusType::Coin, 1); }, 0.0};
        s["bonus-gem"] = {[](engine::Scene&) { return OpenBonus(MiniIslandBonusType::Gem, 2); }, 0.0};
        s["bonus-buff"] = {[](engine::Scene&) { return OpenBonus(MiniIslandBonusType::Buff_GateRate, 3); }, 0.0};
        // The menu's opening puts the camera on index 1; it has arrived by the last frame.
        s["enhance-generator"] = {[](engine::Scene&) { return OpenEnhanceMenu(EnhanceMenuType::Generator); },
                                  kCameraSettleSeconds};
        s["enhance-island"] = {[](engine::Scene&) { return OpenEnhanceMenu(EnhanceMenuType::Island); }, kCameraSettleSeconds};
        s["enhance-closed"] = {ZoomInThenOpenAndCloseTheMenu, kZoomEaseSeconds + 2.0 * kCameraSettleSeconds};
        s["enhance-locked"] = {[](engine::Scene&) { return OpenLockedPanel(); }, kCameraSettleSeconds};
        s["buff-bar"] = {[](engine::Scene&) { return BuffBarAfterTheCameraWasAway(); },
                         kCameraAwaySeconds + kCameraSettleSeconds, {}, IslandsToThreeOpen};
        s["mini-islands"] = {[](engine::Scene&) { return ChargeFirstMiniIsland(); }, kCameraSettleSeconds + 2.0};
        s["save-locked"] = {[](engine::Scene&) { return true; }, 0.0, {}, {}, LockStoreFile};
        s["save-failing"] = {[](engine::Scene&) { return BlockSaves(); }, 1.0};
        // Opened before the first frame, whatever the run's length.
        s["widened"] = {[](engine::Scene&) { return WidenAfterASecond(); }, 86400.0};
        for (int n = 1; n <= 5; ++n)
            s["island-" + std::to_string(n)] = {[n](engine::Scene&) { return PointCameraAtIsland(n); }, kCameraSettleSeconds, {}};
        return s;
    }();
    return screens;
}

// The text of the file named by BALLISLES_SNAPSHOT_RECORD; none when the variable is unset or empty.
std::optional<std::string> RecordFromEnvironment(bool& failed) {
    failed = false;
    const char* path = std::getenv("BALLISLES_SNAPSHOT_RECORD");
    if (!path || !*path) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failed = true;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The wall clock named by BALLISLES_SNAPSHOT_CLOCK (HH:MM, on a fixed day, UTC); false when it is malformed.
bool ClockFromEnvironment() {
    const char* text = std::getenv("BALLISLES_SNAPSHOT_CLOCK");
    if (!text || !*text) return true;
    int hour = -1, minute = -1;
    char tail = 0;
    if (std::sscanf(text, "%2d:%2d%c", &hour, &minute, &tail) != 2 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59)
        return false;
    engine::WallClock::Install(
        std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2024, 6, 1, hour, minute)));
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long a = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + x) return false;
    const long b = std::strtol(text.c_str() + x + 1, &end, 10);
    if (*end != '\0' || a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

std::string SummaryOfPlay(engine::Scene& scene) {
    std::int64_t coins = 0;
    if (GameWatcher* wallet = GameWatcher::Inst()) coins = wallet->coin();
    int made = 0, playing = 0;
    for (BallCont* ball : scene.FindComponents<BallCont>(true)) {
        ++made;
        if (ball->currentState() == BallCont::state::Playing) ++playing;
    }
    char buf[160];
    std::snprintf(buf, sizeof buf, "coins %lld, balls made %d, in play %d", static_cast<long long>(coins), made, playing);
    return buf;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage =
        "usage: snapshot SECONDS OUT.png [SCREEN] [WIDTHxHEIGHT]\n"
        "  BALLISLES_SNAPSHOT_RECORD=FILE stores FILE's text as the save record before the scene loads\n"
        "  BALLISLES_SNAPSHOT_CLOCK=HH:MM runs with the wall clock at that time\n";
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    char* end = nullptr;
    const double seconds = std::strtod(argv[1], &end);
    if (*end != '\0' || !(seconds >= 0.0) || seconds > 86400.0) {
        std::fprintf(stderr, "snapshot: SECONDS must be a number from 0 to 86400, not '%s'\n", argv[1]);
        return 2;
    }
    const std::string out = argv[2];
    int width = 540, height = 960;
    std::string screen;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (ParseSize(arg, width, height)) continue;
        if (!screen.empty() || !Screens().count(arg)) {
            std::fprintf(stderr, "snapshot: '%s' is neither a size like 540x960 nor a screen; screens:", arg.c_str());
            for (const auto& [name, open] : Screens()) std::fprintf(stderr, " %s", name.c_str());
            std::fprintf(stderr, "\n");
            return 2;
        }
        screen = arg;
    }

    if (!ClockFromEnvironment()) {
        std::fprintf(stderr, "snapshot: BALLISLES_SNAPSHOT_CLOCK must be HH:MM, not '%s'\n",
                     std::getenv("BALLISLES_SNAPSHOT_CLOCK"));
        return 2;
    }

    engine::Window::Options options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    std::string error;
    auto window = engine::Window::Open(options, &error);
    if (!window) {
        std::fprintf(stderr, "snapshot: %s\n", error.c_str());
        return 1;
    }
    auto renderer = engine::Renderer::Create({}, &error);
    if (!renderer) {
        std::fprintf(stderr, "snapshot: %s\n", error.c_str());
        return 1;
    }

    std::error_code ec;
    const auto storeFolder = std::filesystem::temp_directory_path(ec) / ("ballisles-snapshot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(storeFolder, ec);
    engine::DeviceStore::SetFolder(storeFolder.string());
    bool recordFailed = false;
    const std::optional<std::string> record = RecordFromEnvironment(recordFailed);
    if (recordFailed) {
        std::fprintf(stderr, "snapshot: cannot read BALLISLES_SNAPSHOT_RECORD '%s'\n", std::getenv("BALLISLES_SNAPSHOT_RECORD"));
        std::filesystem::remove_all(storeFolder, ec);
        return 2;
    }
    std::optional<std::string> startRecord = record;
    if (!screen.empty() && Screens().at(screen).record) startRecord = Screens().at(screen).record(record);
    if (startRecord && !engine::DeviceStore::Get()->SetString("key_playerSaveData", *startRecord)) {
        std::fprintf(stderr, "snapshot: cannot store the save record\n");
        engine::DeviceStore::Install(nullptr);
        std::filesystem::remove_all(storeFolder, ec);
        return 1;
    }

    if (!screen.empty() && Screens().at(screen).beforeLoad && !Screens().at(screen).beforeLoad())
        std::fprintf(stderr, "snapshot: could not prepare the screen '%s'\n", screen.c_str());

    engine::Screen::SetSize(width, height);  // off-screen: the drawn size is ours to set
    engine::Random::Seed(kSeed);
    const int frames = engine::SaturateCast<int>(seconds / kFrameDelta + 0.5);
    // The frame the screen opens before: its lead time ahead of the last one, never before the first.
    int openFrame = frames - 1;
    if (!screen.empty()) {
        const int lead = engine::SaturateCast<int>(Screens().at(screen).leadSeconds / kFrameDelta + 0.5);
        openFrame = std::max(0, frames - 1 - lead);
    }
    int status = 0;
    {
        engine::GameHost host({renderer.get(), nullptr});
        host.runtime().SetWaitForWorkers(true);  // the same run however busy the machine is
        // Only the last frame is drawn (with the UI over it): the run goes as fast as the game logic allows.
        host.sceneRenderer()->SetDrawEveryFrame(false);
        host.Load(scene::MainSceneBuilder(screen.empty() ? scene::MainSceneOptions{} : Screens().at(screen).tools));
        for (int i = 0; i < frames; ++i) {
            if (i == openFrame && !screen.empty() && !Screens().at(screen).open(host.runtime().scene()))
                std::fprintf(stderr, "snapshot: could not open the screen '%s'\n", screen.c_str());
            if (i == frames - 1) host.sceneRenderer()->SetDrawEveryFrame(true);
            host.runtime().Step(kFrameDelta);
        }
        if (frames == 0) host.sceneRenderer()->Draw(host.runtime().scene(), width, height);
        const engine::Image image = renderer->ReadPixels();
        if (!image.WritePng(out)) status = 1;

        int objects = 0;
        for (const engine::SceneObject* root : host.runtime().scene().roots()) objects += CountObjects(*root);
        std::printf("snapshot: %d frames, %.2f s of game time, %d objects, %s -> %s\n", frames, engine::Time::time(),
                    objects, SummaryOfPlay(host.runtime().scene()).c_str(), out.c_str());
    }
    engine::DeviceStore::Install(nullptr);
    std::filesystem::remove_all(storeFolder, ec);
    return status;
}
