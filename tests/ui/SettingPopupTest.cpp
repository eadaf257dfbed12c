/*
 * Drives the settings popup against a save loader on an in-memory store and a sound manager. Start
 * seeds the record, builds the objects and steps frames until the loader is idle, so the live
 * record exists before a test opens the popup. Slider moves are expected in that record and in the
 * sound volumes at once, while Close has to wait for a successful write before the popup hides.
 * The tests share the store with the loader, which lets them count writes, read back the saved
 * record and make writes fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EnhanceTestScene.h"
#include "UiSceneFixture.h"
#include "core/SaveDataJson.h"
#include "core/SaveLoader.h"
#include "engine/store/StoreWriter.h"
#include "sound/SoundManager.h"
#include "ui/popups/BuildSettingPopup.h"
#include "ui/popups/UI_Setting.h"

namespace {

// The settings popup over a save loader on an in-memory store, with the sound manager.
class SettingPopupTest : public UiSceneFixture {
protected:
    // The record must be in the store before Build, and the loader gets the store while the scene
    // is being built, ahead of the first frame.
    void Start(S_Setting stored = {}) {
        SaveData record;
        record.setting = stored;
        store->SetString("key_playerSaveData", SaveDataJson::ToText(record));
        runtime.SetWaitForWorkers(true);
        Build([&](engine::SceneObject& canvas) {
            engine::Scene& s = canvas.scene();
            loader = &s.CreateObject("Managers").AddComponent<SaveLoader>();
            loader->store = store;
            sound = &s.CreateObject("SoundManager").AddComponent<SoundManager>();
            popup = &BuildSettingPopup(canvas);
        });
        // At most 100 frames, 2 s of scene time, so a load that never finishes fails the assertion
        // instead of hanging the test.
        for (int i = 0; i < 100 && loader->currentState() != SaveLoader::state::Idling; ++i) Frame();
        ASSERT_EQ(loader->currentState(), SaveLoader::state::Idling);
    }
    // Waits for the store's writer after the step, so a write begun in this frame is finished
    // before the next one and the frame counts in the tests do not depend on thread timing.
    void Frame() {
        Step(0.02f);
        engine::StoreWriter::WaitUntilIdle();
    }
    bool Shown() const { return popup->object().activeSelf(); }
    // A reference into the loader's own record, so later reads see what the popup has changed.
    // Valid only after Start has loaded the record.
    S_Setting& Live() { return *loader->saveData_loaded->setting; }

    std::shared_ptr<enhancetest::RecordStore> store = std::make_shared<enhancetest::RecordStore>();
    SaveLoader* loader = nullptr;
    SoundManager* sound = nullptr;
    UI_Setting* popup = nullptr;
};

TEST_F(SettingPopupTest, OpensOnTheLiveSettingsWithBothSlidersAndTheVersionLine) {
    Start(S_Setting{50, 50});
    // 80 differs from the stored 50, so the checks at the end can pass only if opening the popup
    // has set both volumes.
    sound->Volume_Sound = 80;  // the slider events pass the record's values on
    sound->Volume_BGM = 80;
    popup->Open();
    ASSERT_TRUE(Shown());
    // Compares addresses: the popup has to edit the loader's record itself, not a copy of it.
    EXPECT_EQ(popup->nowData, &Live());
    EXPECT_FLOAT_EQ(popup->slider_SE->value(), 50.0f);
    EXPECT_FLOAT_EQ(popup->slider_BGM->value(), 50.0f);
    EXPECT_EQ(popup->tmp_version->text(), "version " + UI_Setting::VersionText());
    EXPECT_FALSE(UI_Setting::VersionText().empty());
    EXPECT_EQ(sound->Volume_Sound, 50);
    EXPECT_EQ(sound->Volume_BGM, 50);
}

struct StoredRow {
    const char* name;
    S_Setting stored;
};

class SettingLabels : public SettingPopupTest, public ::testing::WithParamInterface<StoredRow> {
protected:
    // The percent shown beside a slider.
    static std::string PercentBeside(const engine::UiSlider& slider) {
        const engine::SceneObject* label = slider.object().parent()->FindChild("Value");
        const engine::UiText* text = label ? label->GetComponent<engine::UiText>() : nullptr;
        // A missing label gives a text that matches no percent, so the test fails with a readable
        // message instead of following a null pointer.
        return text ? text->text() : "(no label)";
    }
};

TEST_P(SettingLabels, OpeningShowsEachStoredVolumeBesideItsSlider) {
    Start(GetParam().stored);
    popup->Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(PercentBeside(*popup->slider_SE), std::to_string(GetParam().stored.volume_SE));
    EXPECT_EQ(PercentBeside(*popup->slider_BGM), std::to_string(GetParam().stored.Volume_BGM));
    // Moving the slider after opening shows that the label follows changes as well as the first
    // value.
    popup->slider_BGM->SetValue(64.0f);
    EXPECT_EQ(PercentBeside(*popup->slider_BGM), "64");
}

// Zero and full appear on either side in turn, so a label tied to the wrong slider is noticed.
INSTANTIATE_TEST_SUITE_P(Table, SettingLabels,
                         ::testing::Values(StoredRow{"BothZero", {0, 0}}, StoredRow{"ZeroAndFull", {0, 100}},
                                           StoredRow{"FullAndZero", {100, 0}}, StoredRow{"Between", {37, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SliderRow {
    const char* name;
    float value;
    int stored;
};

class SettingSlider : public SettingPopupTest, public ::testing::WithParamInterface<SliderRow> {};

TEST_P(SettingSlider, AMoveIsInTheLiveRecordAndTheSoundAtOnce) {
    Start();
    popup->Open();
    // Whole numbers are turned off so the slider keeps the fraction, and the value is set without
    // an event so that the handler is called just once, by hand. With 37.8 this tests the
    // handler's own truncation to 37.
    popup->slider_SE->SetWholeNumbers(false);
    popup->slider_SE->SetValueWithoutNotify(GetParam().value);
    popup->OnValueChange_SE();
    EXPECT_EQ(Live().volume_SE, GetParam().stored);
    EXPECT_EQ(sound->Volume_Sound, GetParam().stored);
    popup->slider_BGM->SetValue(GetParam().value);  // whole numbers: the slider rounds first
    // The expected value is read from the slider, not from the table: 37.8 is rounded to 38 before
    // the handler sees it, while the table's 37 is the truncated value.
    EXPECT_EQ(Live().Volume_BGM, static_cast<int>(popup->slider_BGM->value()));
    EXPECT_EQ(sound->Volume_BGM, Live().Volume_BGM);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingSlider,
                         ::testing::Values(SliderRow{"Truncates", 37.8f, 37}, SliderRow{"Zero", 0.0f, 0},
                                           SliderRow{"Full", 100.0f, 100}, SliderRow{"JustBelowOne", 0.99f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingPopupTest, CloseHidesOnlyOnceTheSaveHasWritten) {
    Start();
    popup->Open();
    popup->slider_BGM->SetValue(20.0f);
    popup->Close();
    EXPECT_TRUE(Shown());  // the write waits for the next frames
    // Ends as soon as the popup hides; the limit of 10 frames turns a save that never lands into a
    // failure below.
    for (int i = 0; i < 10 && Shown(); ++i) Frame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(store->Stored().setting->Volume_BGM, 20);
}

TEST_F(SettingPopupTest, ACloseBehindASaveInProgressKeepsThePopupUntilItIsDone) {
    Start();
    popup->Open();
    // Counted here so that any writes made during start-up do not matter.
    const std::size_t before = store->Writes().size();
    loader->Save_ModGem(7);
    Frame();
    ASSERT_EQ(loader->currentState(), SaveLoader::state::Doing);  // writing: the settings save waits for it
    popup->Close();
    Frame();
    EXPECT_TRUE(Shown());
    for (int i = 0; i < 20 && Shown(); ++i) Frame();
    EXPECT_FALSE(Shown());
    // One write for the gems and one for the settings: the waiting save must neither be dropped
    // nor merged into the first.
    EXPECT_EQ(store->Writes().size(), before + 2);
}

TEST_F(SettingPopupTest, AFailedSaveKeepsThePopupOpen) {
    Start();
    popup->Open();
    store->failWrites = true;
    popup->Close();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(Shown());
    store->failWrites = false;
    // The popup has to stay usable after a failure, so a second Close with a working store saves
    // and hides it.
    popup->Close();
    for (int i = 0; i < 10 && Shown(); ++i) Frame();
    EXPECT_FALSE(Shown());
}

// Open is never called here, so nowData is still null; the handlers and Close have to cope with
// that and must not cause a write.
TEST_F(SettingPopupTest, SlidersAndCloseBeforeTheSettingsArriveDoNothing) {
    Start();
    const std::size_t before = store->Writes().size();
    popup->OnValueChange_SE();
    popup->OnValueChange_BGM();
    popup->Close();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(popup->nowData, nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(store->Writes().size(), before);
}

TEST_F(SettingPopupTest, TheSaveLoaderReportsWhetherTheSettingsWereWritten) {
    Start();
    engine::Task<bool> ok = loader->Save_SettingData(Live());
    // The task completes over later frames, so its result is read only once IsCompleted is true.
    for (int i = 0; i < 10 && !ok.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(ok.IsCompleted());
    EXPECT_TRUE(ok.Result());
    store->failWrites = true;
    engine::Task<bool> failed = loader->Save_SettingData(Live());
    for (int i = 0; i < 10 && !failed.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.Result());
    // The loader has to return to idle after a failure too, or later saves would be left waiting.
    EXPECT_EQ(loader->currentState(), SaveLoader::state::Idling);
}

}  // namespace
