// The line over the play field that says progress is not being saved, shown from the failed save to the one
// that lands.
#include <gtest/gtest.h>

#include "core/SaveTestScene.h"
#include "engine/store/StoreFaults.h"
#include "engine/uikit/UiCanvas.h"
#include "engine/uikit/UiFactory.h"
#include "ui/hud/BuildSaveNotice.h"
#include "ui/hud/UI_SaveNotice.h"
#include "ui/kit/UI_Manager.h"

using SaveNoticeTest = SaveTestScene;

TEST_F(SaveNoticeTest, ShowsWhySavesFailUntilOneLands) {
    SeedDataFile("{}");
    UseDataFile();
    UI_SaveNotice* notice = nullptr;
    StartIdle([&](engine::Scene& scene) {
        auto& screens = scene.CreateObject("UI_Manager").AddComponent<UI_Manager>();
        notice = &BuildSaveNotice(engine::UiFactory::Canvas(scene, "Canvas").object(), &screens);
    });
    // The notice starts hidden; only a failed save may bring it up.
    EXPECT_FALSE(notice->object().activeSelf());

    // A second connection that is busy writing keeps the data file in use, which makes the next
    // save fail for a known reason that the notice can name.
    OtherConnection other(dataFile, OtherConnection::kWriting);
    engine::Task<> failed = loader->Save_ModGem(1);
    ASSERT_GT(FramesUntil([&] { return failed.IsCompleted(); }), 0);
    EXPECT_TRUE(notice->object().activeSelf());
    EXPECT_EQ(notice->text_notice->text(), "Progress is not being saved:\nthe file is in use by another program");

    // Has to come before the second save, which would otherwise meet the same busy file. The
    // notice is checked only after that save has completed, since a landed save is what hides it.
    other.Release();
    engine::Task<> landed = loader->Save_ModGem(2);
    ASSERT_GT(FramesUntil([&] { return landed.IsCompleted(); }), 0);
    EXPECT_FALSE(notice->object().activeSelf());
}
