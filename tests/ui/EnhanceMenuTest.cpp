/*
 * Checks what the enhance menu shows, and what it does to the camera and the wallet's listeners,
 * when it is opened, when a tab is chosen and when it is closed. Each test calls Start first and
 * then drives OpenAndSetType, ChooseTab and Close. An opening selects index 1, a tab moves the
 * selection and the camera, and Close clears the selection and frees the camera. The last test
 * stands apart: it builds one UI_EnhanceParamUnit by hand and calls only SetParameter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnhanceTestScene.h"
#include "engine/uikit/UiIcons.h"
#include "ui/enhance/UI_EnhanceParamUnit.h"

using enhancetest::EnhanceScene;
using Kind = EnhanceContentsType;

namespace {

class EnhanceMenuTest : public EnhanceScene {};

// Both modes share the seven toggles, so an opening has to set visibility and icon again. An icon
// left over from the generator pass would fail the island pass.
TEST_F(EnhanceMenuTest, TabsShowExactlyTheActiveOpeningRowsWithTheirIcons) {
    Start();
    struct Case {
        EnhanceMenuType mode;
        engine::UiIcon icon;
    };
    for (const Case c : {Case{EnhanceMenuType::Generator, engine::UiIcon::Generator},
                         Case{EnhanceMenuType::Island, engine::UiIcon::Island}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        menu->OpenAndSetType(c.mode);
        ASSERT_EQ(menu->toggles.size(), 7u);
        for (int i = 1; i <= 7; ++i) {
            SCOPED_TRACE(i);
            // Rows 1-3 are active, row 4 is not, 5-7 do not exist.
            const bool shown = i <= 3;
            EXPECT_EQ(Tab(i)->object().activeSelf(), shown);
            EXPECT_EQ(Tab(i)->islandIndex(), i);
            if (shown) {
                EXPECT_EQ(Tab(i)->image_icon->sprite, engine::UiIcons::Get(c.icon));
            }
        }
        menu->Close();
    }
}

// Tab 1 on at the opening counts as choosing it: the camera is locked on index 1 of the mode.
TEST_F(EnhanceMenuTest, EveryOpeningShowsIndexOneWithTabOneOnAndTheCameraOnIt) {
    // The arguments are the coins, then generators as index, open flag and levels of time, value
    // and chance, then islands as index, open flag and levels of gimmick, gate, gate count and
    // spike. An index left out of the list stays locked.
    Start(enhancetest::RecordWith(0, {{1, true, 1, 1, 1}, {2, true, 1, 1, 1}}, {{1, true, 1, 1, 1, 1}, {2, true, 1, 1, 1, 1}}));
    // Where the target stands before an opening. The two assertions make sure it differs from both
    // expected places; otherwise the position check in the loop could pass without a camera move.
    const glm::vec3 targetAt = cameraTarget->transform().localPosition();
    ASSERT_NE(targetAt, islandObjects[0].island->transform().position());
    ASSERT_NE(targetAt, generatorObjects[0]->transform().position());
    for (const EnhanceMenuType mode : {EnhanceMenuType::Island, EnhanceMenuType::Generator, EnhanceMenuType::Island}) {
        SCOPED_TRACE(static_cast<int>(mode));
        menu->OpenAndSetType(mode);
        EXPECT_EQ(menu->selectEnhanceType(), mode);
        EXPECT_EQ(menu->currentState(), UI_EnhanceMenu_Island::state::Idling);
        EXPECT_EQ(menu->shownIndex(), 1);
        // The previous pass ended on tab 2, so the opening must turn that toggle off as well as
        // turn tab 1 on.
        for (int i = 1; i <= 7; ++i) EXPECT_EQ(Tab(i)->toggle->isOn(), i == 1) << "tab " << i;
        EXPECT_EQ(menu->tmp_selectIsland->text(), mode == EnhanceMenuType::Island ? "Island 1" : "Generator 1");
        EXPECT_EQ(camera->currentState, CameraManager::CameraState::Locked);
        EXPECT_EQ(cameraTarget->transform().localPosition(), mode == EnhanceMenuType::Island
                                                                 ? islandObjects[0].island->transform().position()
                                                                 : generatorObjects[0]->transform().position());
        Frame();
        // Another tab before the next opening.
        ChooseTab(2);
        EXPECT_EQ(menu->shownIndex(), 2);
        EXPECT_TRUE(Tab(2)->toggle->isOn());
        EXPECT_FALSE(Tab(1)->toggle->isOn());
        menu->Close();
        cameraTarget->SetPosition(targetAt);
    }
}

// An open index shows its upgrade rows and hides the panel; a locked one shows no rows but the
// panel with its price, such as 20.0K for 20000.
TEST_F(EnhanceMenuTest, OpenIndicesShowTheirModesRowsLockedOnesThePanel) {
    Start();
    using Rows = std::vector<Kind>;
    struct Case {
        EnhanceMenuType mode;
        int index;
        Rows rows;  // empty: locked
        const char* name;
        const char* title;
        const char* cost;
        std::int64_t required;
    };
    const Case cases[] = {
        {EnhanceMenuType::Generator, 1, {Kind::BallTime, Kind::BallValue, Kind::BallCTR}, "Generator 1", "", "", 0},
        {EnhanceMenuType::Generator, 2, {}, "Generator 2", "Generator 2 is locked", "5.0K", 5000},
        {EnhanceMenuType::Generator, 3, {}, "Generator 3", "Generator 3 is locked", "20.0K", 20000},
        {EnhanceMenuType::Island, 1, {Kind::Obejct, Kind::Gate, Kind::GateCount, Kind::Spike}, "Island 1", "", "", 0},
        {EnhanceMenuType::Island, 2, {}, "Island 2", "Island 2 is locked", "5.0K", 5000},
        {EnhanceMenuType::Island, 3, {}, "Island 3", "Island 3 is locked", "100.0K", 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->OpenAndSetType(c.mode);
        if (c.index != 1) ChooseTab(c.index);
        EXPECT_EQ(menu->tmp_selectIsland->text(), c.name);
        EXPECT_EQ(ShownRows(), c.rows);
        EXPECT_EQ(Locked()->object().activeSelf(), c.rows.empty());
        // Only the record of the chosen mode may be set, as the one menu serves both modes and
        // could still hold the previous selection. The ASSERT guards the dereference that follows
        // it.
        if (c.mode == EnhanceMenuType::Generator) {
            EXPECT_EQ(menu->selectIslandData, nullptr);
            ASSERT_NE(menu->selectGeneratorData, nullptr);
            EXPECT_EQ(menu->selectGeneratorData->index, c.index);
        } else {
            EXPECT_EQ(menu->selectGeneratorData, nullptr);
            ASSERT_NE(menu->selectIslandData, nullptr);
            EXPECT_EQ(menu->selectIslandData->islandIndex, c.index);
        }
        if (c.rows.empty()) {
            // The panel keeps its number in selectIslandIndex for generators too.
            EXPECT_EQ(Locked()->selectIslandIndex, c.index);
            EXPECT_EQ(Locked()->requiredCoin, c.required);
            EXPECT_EQ(Locked()->tmp_title->text(), c.title);
            EXPECT_EQ(Locked()->tmp_requiredCoin->text(), c.cost);
            EXPECT_NE(Locked()->image_island->sprite, nullptr);
        }
        menu->Close();
    }
}

TEST_F(EnhanceMenuTest, TabsLockTheCameraOnTheChosenIndexUntilTheMenuCloses) {
    // Island 3 is not in the list and is therefore locked; the camera goes to it all the same.
    Start(enhancetest::RecordWith(0, {}, {{1, true, 1, 1, 1, 1}, {2, true, 1, 1, 1, 1}}));
    menu->OpenAndSetType(EnhanceMenuType::Island);
    ChooseTab(3);
    EXPECT_EQ(camera->currentState, CameraManager::CameraState::Locked);
    EXPECT_EQ(cameraTarget->transform().localPosition(), islandObjects[2].island->transform().position());
    ChooseTab(2);
    EXPECT_EQ(cameraTarget->transform().localPosition(), islandObjects[1].island->transform().position());
    EXPECT_FLOAT_EQ(rig->lensFieldOfView, camera->zoomBase);
    // Dragging is ignored while locked; the target stays on the island through frames.
    Frames(5);
    EXPECT_EQ(cameraTarget->transform().localPosition(), islandObjects[1].island->transform().position());
    menu->Close();
    EXPECT_EQ(camera->currentState, CameraManager::CameraState::Free);
    EXPECT_EQ(rig->follow.get(), &cameraTarget->object());

    menu->OpenAndSetType(EnhanceMenuType::Generator);
    ChooseTab(2);
    EXPECT_EQ(camera->currentState, CameraManager::CameraState::Locked);
    EXPECT_EQ(cameraTarget->transform().localPosition(), generatorObjects[1]->transform().position());
    menu->Close();
    EXPECT_EQ(camera->currentState, CameraManager::CameraState::Free);
}

// The opening and the tabs put the camera on an index at the base zoom; the closing puts it back where the
// player had it before the menu opened (an opening over the open menu keeps that place), at the zoom the
// slider stands for, and gives it back to the player's drag.
TEST_F(EnhanceMenuTest, ClosingGivesTheCameraBackWhereThePlayerHadIt) {
    Start(enhancetest::RecordWith(0, {{1, true, 1, 1, 1}, {2, true, 1, 1, 1}}, {{1, true, 1, 1, 1, 1}, {2, true, 1, 1, 1, 1}}));
    camera->ZoomChange(0.5f);
    for (const EnhanceMenuType mode : {EnhanceMenuType::Island, EnhanceMenuType::Generator}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // A place that belongs to no checked island or generator. The target is seen to leave it
        // at the opening, so finding it there after Close proves a restore.
        const glm::vec3 dragged(7.5f, 0.0f, -12.0f);
        cameraTarget->SetPosition(dragged);
        // Two presses of the zoom-in button, the lens eased all the way.
        camera->ZoomChangeDeltaRate(-0.1f);
        camera->ZoomChangeDeltaRate(-0.1f);
        Frames(60);
        // The lens must have arrived at zoomValue and lie below the base zoom, or the later checks
        // could not tell the player's zoom from the menu's.
        const float zoomed = camera->zoomValue;
        ASSERT_FLOAT_EQ(rig->lensFieldOfView, zoomed);
        ASSERT_LT(zoomed, camera->zoomBase);
        const float offsetRate = camera->zoomRate_forUI();
        menu->OpenAndSetType(mode);
        ASSERT_NE(cameraTarget->transform().localPosition(), dragged);
        EXPECT_FLOAT_EQ(rig->lensFieldOfView, camera->zoomBase);
        Frame();
        ChooseTab(2);
        // Opens over the open menu while the target stands on index 2. If this overwrote the
        // remembered place, Close would return the camera there and not to the dragged position.
        menu->OpenAndSetType(mode);
        ChooseTab(2);
        EXPECT_FLOAT_EQ(rig->lensFieldOfView, camera->zoomBase);
        menu->Close();
        EXPECT_EQ(cameraTarget->transform().localPosition(), dragged);
        EXPECT_EQ(camera->currentState, CameraManager::CameraState::Free);
        EXPECT_EQ(rig->follow.get(), &cameraTarget->object());
        EXPECT_FLOAT_EQ(rig->lensFieldOfView, zoomed);
        EXPECT_FLOAT_EQ(camera->zoomValue, zoomed);
        EXPECT_FLOAT_EQ(camera->zoomRate_forUI(), offsetRate);
        Frames(3);
        EXPECT_EQ(cameraTarget->transform().localPosition(), dragged);
        EXPECT_FLOAT_EQ(rig->lensFieldOfView, zoomed);
    }
}

// Turning a toggle off is not a choice. Tab 2 is switched off, then tab 3's handler runs with its
// own toggle off; index, camera target and panel all stay at 2.
TEST_F(EnhanceMenuTest, ATabTurningOffCallsNothing) {
    Start();
    menu->OpenAndSetType(EnhanceMenuType::Island);
    ChooseTab(2);
    const glm::vec3 at = cameraTarget->transform().localPosition();
    Tab(2)->toggle->SetIsOn(false);
    Tab(3)->OnClick();  // tab 3 is off
    EXPECT_EQ(menu->shownIndex(), 2);
    EXPECT_EQ(cameraTarget->transform().localPosition(), at);
    EXPECT_TRUE(Locked()->object().activeSelf());
    EXPECT_EQ(Locked()->selectIslandIndex, 2);
}

TEST_F(EnhanceMenuTest, AfterCloseCoinChangesNoLongerReachTheMenu) {
    Start();
    const std::size_t before = wallet->event_coinMod.ListenerCount();
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    Frame();  // the rows and the panel add their own checks on their first frame
    // What was added, minus one for the menu itself. With 3 listeners before and 9 now, for
    // example, 5 would belong to the rows and the panel.
    const std::size_t rowsOwn = wallet->event_coinMod.ListenerCount() - before - 1;
    EXPECT_GT(rowsOwn, 0u);
    menu->Close();
    EXPECT_EQ(wallet->event_coinMod.ListenerCount(), before + rowsOwn);
    menu->OpenAndSetType(EnhanceMenuType::Generator);
    menu->OpenAndSetType(EnhanceMenuType::Island);  // the footer pressed while it is open
    // Two openings without a Close between them may leave only one menu listener, or the single
    // Close below would not remove them all. No frame has run since, so rows shown for the first
    // time have not added their own checks yet.
    EXPECT_EQ(wallet->event_coinMod.ListenerCount(), before + rowsOwn + 1);
    menu->Close();
    EXPECT_EQ(wallet->event_coinMod.ListenerCount(), before + rowsOwn);
    EXPECT_FALSE(menu->object().activeSelf());
    EXPECT_EQ(menu->selectIslandData, nullptr);
}

class ParamUnitTest : public EnhanceScene {};

TEST_F(ParamUnitTest, SetParameterShowsTheUnitAndTheMarkOnlyWhenAsked) {
    Start();
    engine::Scene& s = runtime->scene();
    engine::SceneObject& o = s.CreateObject("Unit");
    auto& unit = o.AddComponent<UI_EnhanceParamUnit>();
    unit.tmp_param = &s.CreateObject("Now", &o).AddComponent<engine::UiText>();
    unit.tmp_paramNext = &s.CreateObject("Next", &o).AddComponent<engine::UiText>();
    unit.obj_levelUp = &s.CreateObject("Mark", &o);
    // The mark is asked for between two calls without it, so the last pass also proves that it is
    // switched off again.
    for (const bool effect : {false, true, false}) {
        // Hidden first, so that being active afterwards is the work of SetParameter.
        o.SetActive(false);
        unit.SetParameter("1.50s", "0.75s", effect);
        EXPECT_TRUE(o.activeSelf());
        EXPECT_EQ(unit.tmp_param->text(), "1.50s");
        EXPECT_EQ(unit.tmp_paramNext->text(), "0.75s");
        EXPECT_EQ(unit.obj_levelUp->activeSelf(), effect);
    }
}

}  // namespace
