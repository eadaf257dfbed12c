/*
 * Runs a real sound manager in a small scene and checks which clips start, on which source, and
 * how loud. SoundScene builds the scene and its test catalogue; the throttle, volume and clamp
 * tests derive from it and run over tables of rows, the others use it directly. Build comes first
 * in every test, since the manager and the clips exist only after it. Two clocks are at work: the
 * test steps frames by hand, which moves the throttle and the save loader, while clips run out in
 * real time on the mixer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveDataJson.h"
#include "core/SaveLoader.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/time/Time.h"
#include "field/MemoryStore.h"
#include "masterdata/DataBase.h"
#include "sound/SoundManager.h"

namespace {

// Clips of the test catalogue: long enough to be still playing while a test runs, and one very short.
constexpr int kLongClip = 901;
constexpr int kShortClip = 902;
constexpr int kMusicClip = 903;

// A scene with the sound catalogue (effects 1, 2, 3 and 10, music 0) and a sound manager; with `withLoader`,
// a save loader on an in-memory store holding `record` (none: a new game).
class SoundScene : public ::testing::Test {
protected:
    // Sets up the whole scene. The record goes into the store before the scene loads, so the
    // loader finds it on its first read; an empty `record` leaves the key unset.
    void Build(bool withLoader = false, const std::string& record = {}) {
        // The time scale is global to the process, so it is set here and again in TearDown; a row
        // that runs at 0 or 2 would otherwise carry over into the next test.
        engine::Time::SetTimeScale(1.0f);
        if (!record.empty()) store->SetString("key_playerSaveData", record);
        // The runtime keeps this function and runs it again on a reload, after Build has returned.
        // That is why `withLoader` is captured by value, and why `db`, `loader` and `sound` are
        // reassigned by a reload.
        rt.LoadScene([this, withLoader](engine::Scene& s) {
            auto& managers = s.CreateObject("Managers");
            db = &managers.AddComponent<DataBase>();
            auto& rows = db->mSO_SoundData->SoundData_SE;
            rows.push_back({1, "spawn 1", ClipRef{kLongClip}, 1.0f});
            rows.push_back({2, "spawn 2", ClipRef{kLongClip}, 1.0f});
            rows.push_back({3, "short", ClipRef{kShortClip}, 1.0f});
            rows.push_back({10, "button", ClipRef{kLongClip}, 1.0f});
            // The row volume 0.6 differs from 1 on purpose for the checks: music that used it as a
            // factor would show up in the expected volumes.
            db->mSO_SoundData->SoundData_BGM.push_back({0, "theme", ClipRef{kMusicClip}, 0.6f});
            if (withLoader) {
                loader = &managers.AddComponent<SaveLoader>();
                loader->store = store;
            }
            sound = &s.CreateObject("SoundManager").AddComponent<SoundManager>();
        });
        engine::AudioService& audio = engine::AudioService::Get();
        ASSERT_TRUE(audio.available()) << "tests run with SDL_AUDIODRIVER=dummy";
        audio.RegisterClip(kLongClip, engine::PcmBuffer(audio.sampleRate(), 30.0f));
        audio.RegisterClip(kShortClip, engine::PcmBuffer(audio.sampleRate(), 0.02f));
        audio.RegisterClip(kMusicClip, engine::PcmBuffer(audio.sampleRate(), 30.0f));
    }
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // The clips handed to the effect sources, in array order.
    std::vector<int> Played() const {
        // Looks at the clip alone, so a source whose clip has run out is still listed, as long as
        // the clip has not been taken off it. Playing() below counts running sources instead.
        std::vector<int> clips;
        for (const auto& source : sound->SEsources)
            if (source->clip() != engine::AudioSource::kNoClip) clips.push_back(source->clip());
        return clips;
    }
    int Playing() const {
        int n = 0;
        for (const auto& source : sound->SEsources) n += source->isPlaying() ? 1 : 0;
        return n;
    }

    // Shared by the loader of the first scene and the one a reload creates, so both read the same
    // record.
    std::shared_ptr<fieldkit::MemoryStore> store = std::make_shared<fieldkit::MemoryStore>();
    engine::Runtime rt;
    // These three belong to the scene, not to the fixture, and stay null until Build.
    DataBase* db = nullptr;
    SaveLoader* loader = nullptr;
    SoundManager* sound = nullptr;
};

// ---- the throttle ------------------------------------------------------------------------------------------

// One step of a throttle case: an effect request, or a frame of that many seconds.
struct Op {
    enum Kind { Play, Forced, Frame } kind;
    // One float serves both uses; the small effect indexes are exact in it, so the cast back to
    // int loses nothing.
    float value;  // the effect index, or the frame's delta
};
constexpr Op P(int index) { return {Op::Play, static_cast<float>(index)}; }
constexpr Op F(int index) { return {Op::Forced, static_cast<float>(index)}; }
constexpr Op Wait(float seconds) { return {Op::Frame, seconds}; }

struct ThrottleRow {
    const char* name;
    float timeScale;
    std::vector<Op> ops;
    std::vector<int> effectsPlayed;  // which of effects 1, 2, 10 started, in order
};

// SoundScene already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SoundThrottle : public SoundScene, public ::testing::WithParamInterface<ThrottleRow> {};

TEST_P(SoundThrottle, DropsUnforcedEffectsWhileTheWindowIsOpen) {
    const ThrottleRow& row = GetParam();
    Build();
    // Must follow Build, which puts the scale back to 1.
    engine::Time::SetTimeScale(row.timeScale);
    std::vector<int> started;
    for (const Op& op : row.ops) {
        // A start is seen as a rise in the number of running sources. This works because effects
        // 1, 2 and 10 use the 30 s clip, so none ends during a case and lowers the count.
        const int before = Playing();
        if (op.kind == Op::Frame) {
            rt.Step(op.value);
            continue;
        }
        sound->PlaySE(static_cast<int>(op.value), op.kind == Op::Forced);
        if (Playing() > before) started.push_back(static_cast<int>(op.value));
    }
    EXPECT_EQ(started, row.effectsPlayed);
}

// The rows place the window's end after 0.05 s and no later than 0.1 s of scaled time. At scale 2
// one 0.05 s frame counts as 0.1 s, so effect 2 plays; at scale 0 two frames of 0.3 s count as
// nothing and it is dropped. A forced effect opens a closed window but does not restart an open
// one: with 10 forced at 0.05 s, effect 2 still plays at 0.1 s.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundThrottle,
    ::testing::Values(
        ThrottleRow{"TwoUnforcedInOneFrameOnlyTheFirst", 1.0f, {P(1), P(2)}, {1}},
        ThrottleRow{"Unforced005sAfterAnotherDropped", 1.0f, {P(1), Wait(0.05f), P(2)}, {1}},
        ThrottleRow{"Unforced01sAfterAnotherPlays", 1.0f, {P(1), Wait(0.05f), Wait(0.05f), P(2)}, {1, 2}},
        ThrottleRow{"Unforced005sAfterAForcedDropped", 1.0f, {F(10), Wait(0.05f), P(1)}, {10}},
        ThrottleRow{"ForcedPlaysInsideTheWindowUnforcedAfterItDropped", 1.0f, {P(1), F(10), P(2)}, {1, 10}},
        ThrottleRow{"ForcedDoesNotLengthenTheWindow", 1.0f, {P(1), Wait(0.05f), F(10), Wait(0.05f), P(2)}, {1, 10, 2}},
        ThrottleRow{"UnknownIndexOpensTheWindow", 1.0f, {P(99), P(1)}, {}},
        ThrottleRow{"UnknownIndexWindowCloses", 1.0f, {P(99), Wait(0.1f), P(1)}, {1}},
        ThrottleRow{"ScaledTimeTwiceAsFastShortensTheWindow", 2.0f, {P(1), Wait(0.05f), P(2)}, {1, 2}},
        ThrottleRow{"TimeScaleZeroKeepsTheWindowOpen", 0.0f, {P(1), Wait(0.3f), Wait(0.3f), P(2)}, {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- sources and volumes -----------------------------------------------------------------------------------

TEST_F(SoundScene, SixteenBusySourcesDropAFurtherEffectAndCutNoneShort) {
    Build();
    // Forced, because all sixteen requests fall in one frame and the throttle would drop all but
    // the first.
    for (int i = 0; i < SoundManager::kEffectSources; ++i) sound->PlaySE(1, true);
    ASSERT_EQ(Playing(), 16);
    sound->PlaySE(db->mSO_SoundData->Get_SoundData_SE(3));
    EXPECT_EQ(Playing(), 16);
    // Effect 3 has the short clip, so a source it had taken over would show kShortClip here.
    for (const auto& source : sound->SEsources) EXPECT_EQ(source->clip(), kLongClip);
}

TEST_F(SoundScene, AnEffectTakesTheFirstSourceThatHasFinished) {
    Build();
    sound->PlaySE(3, true);  // 20 ms
    sound->PlaySE(1, true);
    ASSERT_EQ(Played(), (std::vector<int>{kShortClip, kLongClip}));
    // The mixer plays in real time, on the dummy driver too.
    for (int i = 0; i < 100 && sound->SEsources[0]->isPlaying(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The wait above gives up after 100 sleeps of 20 ms, about 2 s, so this tells a finished clip
    // from a timeout.
    ASSERT_FALSE(sound->SEsources[0]->isPlaying());
    sound->PlaySE(2, true);
    // Effect 2 has the long clip, so the change from kShortClip on source 0 proves the source was
    // used again.
    EXPECT_EQ(sound->SEsources[0]->clip(), kLongClip);
    EXPECT_TRUE(sound->SEsources[0]->isPlaying());
    EXPECT_TRUE(sound->SEsources[1]->isPlaying());
}

struct VolumeRow {
    float rowVolume;
    int volumeSound;
    float expected;
};

class SoundVolume : public SoundScene, public ::testing::WithParamInterface<VolumeRow> {};

// The volume setting is a percentage: row volume 0.7 at setting 50 gives 0.7 * 50 / 100 = 0.35.
TEST_P(SoundVolume, EffectPlaysAtRowVolumeTimesTheEffectVolume) {
    Build();
    db->mSO_SoundData->SoundData_SE[0].Volume = GetParam().rowVolume;
    sound->Volume_Sound = GetParam().volumeSound;
    sound->PlaySE(1, false);
    EXPECT_FLOAT_EQ(sound->SEsources[0]->volume(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundVolume,
                         ::testing::Values(VolumeRow{1.0f, 50, 0.5f}, VolumeRow{1.0f, 0, 0.0f},
                                           VolumeRow{0.7f, 100, 0.7f}, VolumeRow{0.7f, 50, 0.35f}));

TEST_F(SoundScene, TheSlidersChangeThePlayingMusicAndOnlyTheNextEffect) {
    Build();
    sound->PlayBGM(0);
    sound->PlaySE(1, true);
    S_Setting moved;
    moved.volume_SE = 20;
    moved.Volume_BGM = 80;
    sound->SoundSettingMod(moved);
    EXPECT_EQ(sound->Volume_Sound, 20);
    EXPECT_EQ(sound->Volume_BGM, 80);
    EXPECT_TRUE(sound->BGMsource->isPlaying());
    EXPECT_FLOAT_EQ(sound->BGMsource->volume(), 0.8f);
    // The effect started at the initial setting of 50 and keeps 0.5; only effect 2, started after
    // the change, gets 20 / 100 = 0.2.
    EXPECT_FLOAT_EQ(sound->SEsources[0]->volume(), 0.5f);
    sound->PlaySE(2, true);
    EXPECT_FLOAT_EQ(sound->SEsources[1]->volume(), 0.2f);
    moved.Volume_BGM = 0;
    sound->SoundSettingMod(moved);
    EXPECT_FLOAT_EQ(sound->BGMsource->volume(), 0.0f);
}

struct ClampRow {
    int in;
    int out;
};

class SoundVolumeClamp : public SoundScene, public ::testing::WithParamInterface<ClampRow> {};

TEST_P(SoundVolumeClamp, VolumesFromTheRecordStayWithin0To100) {
    Build();
    S_Setting stored;
    stored.volume_SE = GetParam().in;
    stored.Volume_BGM = GetParam().in;
    sound->SoundSettingMod(stored);
    EXPECT_EQ(sound->Volume_Sound, GetParam().out);
    EXPECT_EQ(sound->Volume_BGM, GetParam().out);
}

// Covers both ends, values past them, and the largest int, which must come out as 100 like 150
// does.
INSTANTIATE_TEST_SUITE_P(Table, SoundVolumeClamp,
                         ::testing::Values(ClampRow{-5, 0}, ClampRow{0, 0}, ClampRow{37, 37}, ClampRow{100, 100},
                                           ClampRow{150, 100}, ClampRow{2147483647, 100}));

TEST_F(SoundScene, StopSEStopsEverySourceAndDropsItsClip) {
    Build();
    sound->PlaySE(1, true);
    sound->PlaySE(2, true);
    sound->StopSE();
    EXPECT_EQ(Playing(), 0);
    // Stopping alone would leave the clips listed, since Played() ignores whether a source runs.
    EXPECT_TRUE(Played().empty());
}

// ---- music -------------------------------------------------------------------------------------------------

TEST_F(SoundScene, PlayBGMLoopsTheRowAtTheMusicVolumeWithoutTheRowFactor) {
    Build();
    sound->Volume_BGM = 40;
    sound->PlayBGM(0);
    engine::AudioSource& music = *sound->BGMsource;
    EXPECT_EQ(music.clip(), kMusicClip);
    EXPECT_TRUE(music.loop());
    EXPECT_TRUE(music.isPlaying());
    // 40 / 100 = 0.4; with the row's 0.6 as a factor it would be 0.24.
    EXPECT_FLOAT_EQ(music.volume(), 0.4f);
    ASSERT_TRUE(sound->soundData_BGM.has_value());
    EXPECT_EQ(sound->soundData_BGM->index, 0);

    sound->PlayBGM(7);  // no such row: nothing changes
    EXPECT_EQ(music.clip(), kMusicClip);
    EXPECT_TRUE(music.isPlaying());

    sound->StopBGM();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.clip(), engine::AudioSource::kNoClip);
}

// ---- start-up and reload -----------------------------------------------------------------------------------

TEST_F(SoundScene, StartUpReadsTheSavedVolumesOnceClampedAndAReloadKeepsTheManager) {
    SaveData record;
    record.setting = S_Setting{150, 30};  // effects 150 (out of range), music 30
    Build(true, SaveDataJson::ToText(record));
    EXPECT_EQ(sound->Volume_Sound, 50);  // the scene's volumes until the record is read
    EXPECT_FALSE(sound->settingsRead());
    // 30 can only come from the record, as the music volume starts elsewhere, so reaching it shows
    // that the settings have been applied.
    ASSERT_TRUE(rt.StepUntil([&] { return sound->Volume_BGM == 30; }, 200));
    EXPECT_EQ(sound->Volume_Sound, 100);
    EXPECT_TRUE(sound->settingsRead());
    sound->PlayBGM(0);

    // A reload: the kept manager plays on, the new scene's copy removes itself, the settings are not read again.
    sound->Volume_Sound = 10;
    // Held separately because the reload points `sound` at the new scene's copy, which then
    // removes itself. The volume of 10 set above differs from the record's clamped 100, so a
    // second reading would show.
    SoundManager* kept = sound;
    rt.RequestReload();
    rt.Step(1.0f / 45.0f);
    EXPECT_EQ(SoundManager::Inst(), kept);
    EXPECT_EQ(rt.scene().FindComponents<SoundManager>().size(), 1u);
    // Sixteen effect sources and one for music; more would mean the reload had added sources to
    // the kept manager.
    EXPECT_EQ(kept->object().GetComponents<engine::AudioSource>().size(), 17u);
    EXPECT_TRUE(kept->BGMsource->isPlaying());
    // The new loader has to finish, and half a second more passes, before the volume is checked;
    // otherwise a late second reading could be missed.
    ASSERT_TRUE(rt.StepUntil([] { return SaveLoader::Inst()->currentState() == SaveLoader::state::Idling; }, 200));
    rt.StepSeconds(0.5f);
    EXPECT_EQ(kept->Volume_Sound, 10);
}

TEST_F(SoundScene, WithoutALoaderTheSceneVolumesStay) {
    Build();
    sound->Volume_Sound = 70;
    rt.StepSeconds(0.5f);
    EXPECT_EQ(sound->Volume_Sound, 70);
    // Without a loader there is no record to apply, so the flag stays false however long the scene
    // runs.
    EXPECT_FALSE(sound->settingsRead());
}

}  // namespace
