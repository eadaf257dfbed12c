// The mini-islands in the real main scene, tapped through the real click path: physics ray, tap relay, popup
// buttons through the UI toolkit.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SceneTestKit.h"
#include "core/DateStamp.h"
#include "core/SaveLoader.h"
#include "engine/app/GameHost.h"
#include "engine/clock/WallClock.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiEventSystem.h"
#include "engine/uikit/UiRect.h"
#include "field/IslandManager.h"
#include "field/MiniIslandBase.h"
#include "field/MiniIsland_BonusManager.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_PopUp_Bonus.h"
#include "ui/popups/UI_SpecialOffer.h"

namespace {

using scenetest::Coins;
using scenetest::TempStore;
using State = MiniIslandBase::state;

constexpr float kFrame = 1.0f / 45.0f;

class MiniIslandSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        engine::UiEventSystem::Reset();
        engine::Random::Seed(7);
        engine::WallClock::Install(clock);
    }
    void TearDown() override {
        host.reset();
        engine::WallClock::Install(nullptr);
    }

    void StartGame() {
        host.reset();
        host = std::make_unique<engine::GameHost>();
        host->runtime().SetWaitForWorkers(true);
        host->Load(scene::BuildMainScene);
        Play(3.0f);  // start-up, and the opening cover gone
    }
    void Play(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) host->runtime().Step(kFrame);
    }
    // A press and a release at a screen point, a frame each, then one frame more.
    void Click(glm::vec2 at) {
        engine::Input::Press(at);
        host->runtime().Step(kFrame);
        engine::Input::Release(at);
        host->runtime().Step(kFrame);
        host->runtime().Step(kFrame);
    }
    // The free camera over island 1's mini-island, settled; then a click on its tap box.
    void ClickMiniIsland(MiniIslandBase& mini) {
        engine::SceneObject* tap = mini.object().FindChild("Tap");
        ASSERT_NE(tap, nullptr);
        const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(tap->transform().position());
        ASSERT_GT(screen.z, 0.0f);
        ASSERT_GT(screen.x, 0.0f);
        ASSERT_LT(screen.x, 1080.0f);
        ASSERT_GT(screen.y, 300.0f);  // clear of the footer
        ASSERT_LT(screen.y, 1500.0f);  // and of the header
        Click({screen.x, screen.y});
    }
    void ClickButton(const char* name) {
        engine::SceneObject* b = Popup().object().FindChild("Card")->FindChild(name);
        ASSERT_NE(b, nullptr) << name;
        engine::UiCanvas::LayoutAll();
        const auto corners = b->GetComponent<engine::UiRect>()->WorldCorners();
        Click(glm::vec2(corners[0] + corners[2]) * 0.5f);
    }
    static MiniIslandBase& First() { return *IslandManager::Inst()->Get_MiniIslandBase(1); }
    static UI_PopUp_Bonus& Popup() { return *UI_Manager::Inst()->mUI_PopUp_Bonus; }
    static std::optional<SaveData> Stored() {
        engine::StoreWriter::WaitUntilIdle();
        const auto text = engine::DeviceStore::Get()->Read("key_playerSaveData").Value();
        return text ? SaveDataJson::FromText(*text) : std::nullopt;
    }
    static std::string StoredDate(const SaveData& d, int index) {
        for (const auto& e : d.miniIslandData_rewardDate)
            if (e.miniIslandIndex == index) return e.rewardGetDate;
        return {};
    }

    TempStore store;
    std::shared_ptr<engine::FixedZoneClock> clock =
        std::make_shared<engine::FixedZoneClock>(engine::TicksFromDate(2026, 6, 1, 12, 0, 0));
    std::unique_ptr<engine::GameHost> host;
};

}  // namespace

TEST_F(MiniIslandSceneTest, ANewGamesFirstBonusIsTappedTakenWithEachButtonAndResumedAfterARestart) {
    StartGame();
    MiniIslandBase& mini = First();
    ASSERT_EQ(mini.currentState, State::Ready);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(IslandManager::Inst()->Get_MiniIslandBase(i)->currentState, State::Lock);

    // The normal button: the drawn coins, once.
    const std::int64_t before = Coins();
    ClickMiniIsland(mini);
    ASSERT_TRUE(Popup().object().activeSelf());
    ASSERT_TRUE(Popup().tmp_getCoin->object().parent()->activeSelf());
    const std::int64_t drawn = MiniIsland_BonusManager::Inst()->getCoin;
    EXPECT_GT(drawn, 0);
    Play(0.5f);  // the popup's opening runs out
    const std::int64_t beforeGrant = Coins();
    ClickButton("NormalButton");
    EXPECT_FALSE(Popup().object().activeSelf());
    EXPECT_EQ(mini.currentState, State::Charge);
    // Income goes on meanwhile; the grant is the only lump.
    EXPECT_GE(Coins() - beforeGrant, drawn);
    EXPECT_LT(Coins() - beforeGrant, drawn + 2000);
    const std::string grantedAt = DateStamp::Now();
    Play(0.5f);
    std::optional<SaveData> saved = Stored();
    ASSERT_TRUE(saved);
    EXPECT_EQ(StoredDate(*saved, 1), grantedAt);
    EXPECT_GE(saved->coin, before + drawn);

    // The bonus button, at the next ready: five times the drawn coins, once.
    clock->Advance(240 * engine::kTicksPerSecond);
    Play(241.0f);
    ASSERT_EQ(mini.currentState, State::Ready);
    // A special offer that came up meanwhile is turned down first.
    if (UI_SpecialOffer* offer = UI_Manager::Inst()->mUI_SpecialOffer.get(); offer && offer->object().activeSelf())
        offer->OnClick_Close();
    ClickMiniIsland(mini);
    ASSERT_TRUE(Popup().object().activeSelf());
    const std::int64_t drawn2 = MiniIsland_BonusManager::Inst()->getCoin;
    Play(0.5f);
    const std::int64_t beforeBonus = Coins();
    ClickButton("BonusButton");
    EXPECT_FALSE(Popup().object().activeSelf());
    EXPECT_GE(Coins() - beforeBonus, 5 * drawn2);
    EXPECT_LT(Coins() - beforeBonus, 6 * drawn2);
    const std::string secondGrant = DateStamp::Now();
    Play(0.5f);
    saved = Stored();
    ASSERT_TRUE(saved);
    EXPECT_EQ(StoredDate(*saved, 1), secondGrant);
    EXPECT_EQ(saved->coin, Coins());

    // A restart 100 s later resumes the cooldown from the saved date.
    clock->Advance(100 * engine::kTicksPerSecond);
    StartGame();
    MiniIslandBase& resumed = First();
    ASSERT_EQ(resumed.currentState, State::Charge);
    EXPECT_NEAR(resumed.timer, 240.0f - 100.0f - 3.0f, 0.5f);
}
