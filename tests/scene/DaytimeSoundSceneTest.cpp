// The main scene's day cycle, lamps and sound as the player meets them.
#include <gtest/gtest.h>

#include <memory>

#include "SceneTestKit.h"
#include "core/GameWatcher.h"
#include "engine/clock/WallClock.h"
#include "field/IslandManager.h"
#include "progression/DaytimeManager.h"
#include "progression/TimeActionUnit_Light.h"
#include "sound/SoundManager.h"
#include "ui/enhance/UI_EnhanceMenu_Island.h"
#include "ui/hud/UI_Header.h"
#include "ui/kit/UI_Manager.h"
#include "ui/popups/UI_Setting.h"

namespace {

// The main scene on a new game with the clock at minute `minute` of an hour.
struct Started {
    // The minute is set and the clock installed before the scene loads, so start-up already reads
    // the chosen time. A timed-out wait is only recorded as a failure, since gtest's ASSERT macros
    // cannot be used in a constructor, and the test body still runs.
    explicit Started(int minute) {
        SetMinute(minute);
        engine::WallClock::Install(clock);
        rt.SetWaitForWorkers(true);
        rt.LoadScene(scene::BuildMainScene);
        EXPECT_TRUE(rt.StepUntil([] { return !BallGeneratorManager::Inst()->list_ballGenerators.empty(); }, 450));
    }
    ~Started() { engine::WallClock::Install(nullptr); }
    // Date and hour stay fixed, so the minute alone picks the day type: 45 gives Night and 10
    // gives Day in the tests below. It can be called again mid-test, because the installed clock
    // is this same shared object.
    void SetMinute(int minute) { clock->SetUtcNow(engine::TicksFromDate(2024, 6, 1, 10, minute)); }

    // The lamps of island n.
    std::vector<TimeActionUnit_Light*> Lamps(int island) {
        std::vector<TimeActionUnit_Light*> out;
        for (TimeActionUnit_Light* lamp : rt.scene().FindComponents<TimeActionUnit_Light>(true))
            if (lamp->checkTargetIndex == island) out.push_back(lamp);
        return out;
    }
    // True for an island without lamps, so the lamp counts must be checked first. False means at
    // least one lamp is dark, not all of them, which is why the tests for darkness loop over the
    // lamps instead of negating this.
    bool Lit(int island) {
        bool all = true;
        for (TimeActionUnit_Light* lamp : Lamps(island)) all &= lamp->areaLight->isActiveAndEnabled();
        return all;
    }

    std::shared_ptr<engine::FixedZoneClock> clock = std::make_shared<engine::FixedZoneClock>(0);
    scenetest::TempStore store;
    // Declared last so that it is destroyed first, while the store and the clock still exist.
    engine::Runtime rt;
};

TEST(DaytimeSoundScene, EveryIslandHasLampsAndOnlyOpenIslandsLightUpAtNight) {
    Started s(45);
    for (int island = 1; island <= 5; ++island) EXPECT_GE(s.Lamps(island).size(), 2u) << island;
    s.rt.StepSeconds(7.0f);
    EXPECT_EQ(DaytimeManager::Inst()->currentDayType(), DayType::Night);
    EXPECT_TRUE(s.Lit(1));
    for (TimeActionUnit_Light* lamp : s.Lamps(2)) EXPECT_FALSE(lamp->areaLight->enabled());

    // Opening island 2 through the menu lights its lamps half a second later.
    GameWatcher::Inst()->Set_Coin_ForceSave(1'000'000'000, 0.0f);
    UI_EnhanceMenu_Island* menu = UI_Manager::Inst()->mUI_EnhanceMenu_Island.get();
    menu->OpenAndSetType(EnhanceMenuType::Island);
    menu->Callback_TabChange(2);
    s.rt.Step(1.0f / 45.0f);
    menu->Callback_IslandOpen(2, 1);
    // 0.3 s falls short of the half-second delay, so the lamps must still be dark; the further 4 s
    // take the total to 4.3 s, well past it.
    s.rt.StepSeconds(0.3f);
    for (TimeActionUnit_Light* lamp : s.Lamps(2)) EXPECT_FALSE(lamp->areaLight->enabled());
    s.rt.StepSeconds(4.0f);
    EXPECT_TRUE(s.Lit(2));

    // By day (the next check, within 15 s) they go out again.
    s.SetMinute(10);
    // Longer than the 15 s between checks, so one falls inside the wait wherever the last one
    // happened.
    s.rt.StepSeconds(19.0f);
    EXPECT_EQ(DaytimeManager::Inst()->currentDayType(), DayType::Day);
    for (int island = 1; island <= 2; ++island)
        for (TimeActionUnit_Light* lamp : s.Lamps(island)) EXPECT_FALSE(lamp->areaLight->enabled()) << island;
}

TEST(DaytimeSoundScene, MusicAndHooksPlayOnAfterAReload) {
    Started s(10);
    SoundManager* sound = SoundManager::Inst();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->BGMsource->isPlaying());
    s.rt.RequestReload();
    // The wait below asks only for a non-empty generator list, which the first scene already
    // satisfies, so a frame has to run after the request before asking.
    s.rt.Step(1.0f / 45.0f);
    ASSERT_TRUE(s.rt.StepUntil([] { return !BallGeneratorManager::Inst()->list_ballGenerators.empty(); }, 450));
    EXPECT_EQ(SoundManager::Inst(), sound);
    // The same instance could still be returned with a second manager in the scene, hence the
    // count.
    EXPECT_EQ(s.rt.scene().FindComponents<SoundManager>().size(), 1u);
    EXPECT_TRUE(sound->BGMsource->isPlaying());
    // Generator 1 spawns every few seconds: its pop goes through the kept manager.
    for (auto& source : sound->SEsources) source->SetClip(engine::AudioSource::kNoClip);
    s.rt.StepSeconds(4.0f);
    // Every effect source was cleared before the 4 s ran, so clip 1 on any of them was set after
    // the reload. Reading the clip rather than the playing state also catches a pop that has
    // already ended.
    bool popped = false;
    for (auto& source : sound->SEsources) popped |= source->clip() == 1;
    EXPECT_TRUE(popped);
}

// A game whose stored volumes are music 0 and effects 30.
TEST(DaytimeSoundScene, TheMusicStartsAtTheStoredVolumeAndTheSlidersChangeWhatPlays) {
    // Started is not used here because it loads the scene in its constructor, and this record must
    // be in the store before loading.
    scenetest::TempStore store;
    SaveData record;
    // Effects come first, then music.
    record.setting = S_Setting{30, 0};
    store.Put(record);
    engine::Runtime rt;
    rt.SetWaitForWorkers(true);
    rt.LoadScene(scene::BuildMainScene);
    SoundManager* sound = SoundManager::Inst();
    ASSERT_NE(sound, nullptr);
    engine::AudioSource& music = *sound->BGMsource;
    // Frame by frame until the music starts: never before the stored volumes are taken, and at theirs.
    ASSERT_TRUE(rt.StepUntil([&] {
        if (!music.isPlaying()) return false;
        // Checked inside the wait, on the very frame the music starts; afterwards the settings
        // could have been read late without being noticed.
        EXPECT_TRUE(sound->settingsRead());
        EXPECT_FLOAT_EQ(music.volume(), 0.0f);
        return true;
    }, 450));
    EXPECT_EQ(sound->Volume_Sound, 30);

    UI_Manager::Inst()->mUI_Header->ClickCallBack_SettingActivate();
    UI_Setting* setting = UI_Manager::Inst()->mUI_Setting.get();
    ASSERT_NE(setting->nowData, nullptr);
    // The slider runs in percent and the source in fractions, so 80 becomes 0.8. The effects
    // volume stays a whole percentage.
    setting->slider_BGM->SetValue(80.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.8f);
    setting->slider_BGM->SetValue(0.0f);
    EXPECT_FLOAT_EQ(music.volume(), 0.0f);
    setting->slider_SE->SetValue(100.0f);
    EXPECT_EQ(sound->Volume_Sound, 100);
}

TEST(DaytimeSoundScene, TheHeadersSettingsButtonOpensTheSettingsOnTheLiveRecord) {
    Started s(10);
    UI_Manager* ui = UI_Manager::Inst();
    ui->mUI_Header->ClickCallBack_SettingActivate();
    UI_Setting* setting = ui->mUI_Setting.get();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->object().activeSelf());
    ASSERT_NE(setting->nowData, nullptr);
    setting->slider_SE->SetValue(30.0f);
    EXPECT_EQ(SoundManager::Inst()->Volume_Sound, 30);
    setting->Close();
    // Closing is given 0.2 s to finish before the popup must be inactive.
    s.rt.StepSeconds(0.2f);
    EXPECT_FALSE(setting->object().activeSelf());
}

}  // namespace
