/*
 * Plays one looping music track and short effects on audio sources created on the manager's own
 * object. Creation registers the clips and adds the sources; the first frame then starts a
 * background read of the stored volumes. An effect request passes the throttle, is looked up in
 * the sound catalogue and goes to a source that is not playing. OnFrame closes the throttle window
 * again, and stored volumes enter through SoundSettingMod.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/SaveLoader.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "masterdata/DataBase.h"
#include "sound/SoundClips.h"

namespace {

// The database keeps ownership of the table. Null while there is no database or no table, so
// callers check the result each time.
const SO_SoundData* Catalogue() {
    const DataBase* db = DataBase::Inst();
    return db && db->mSO_SoundData ? db->mSO_SoundData.get() : nullptr;
}

// A stored volume is outside input: it reaches the mixer only within 0..100.
std::int32_t Percent(std::int32_t volume) { return std::clamp<std::int32_t>(volume, 0, 100); }

}  // namespace

void SoundManager::OnCreate() {
    object().MarkPersistent();
    SoundClips::RegisterAll();
    engine::AudioSource& music = object().AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    music.SetFadeIn(kMusicFadeIn);
    BGMsource = &music;
    for (auto& source : SEsources) source = &object().AddComponent<engine::AudioSource>();
}

void SoundManager::OnFirstFrame() { ReadSettings(); }

engine::Task<> SoundManager::ReadSettings() {
    co_await engine::WaitUntil([] {
        const SaveLoader* loader = SaveLoader::Inst();
        return loader && loader->currentState() == SaveLoader::state::Idling;
    });
    try {
        if (SaveLoader* loader = SaveLoader::Inst()) {
            const S_Setting& setting = co_await loader->Get_SettingData();
            SoundSettingMod(setting);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("sound: the volume settings were not read: ") + e.what());
    }
    // Set after a failed read too, so that code waiting on settingsRead() is not held up by the
    // failure.
    settingsRead_ = true;
}

void SoundManager::OnFrame() {
    if (!isSEPlayed) return;
    timer += engine::Time::deltaTime();
    // With frames of 0.04 s the timer reads 0.04, 0.08, 0.12: the window closes on the third frame
    // and the surplus is dropped.
    if (timer >= duration_SE) {
        isSEPlayed = false;
        timer = 0.0f;
    }
}

void SoundManager::PlaySE(int _index, bool _isForceON) {
    if (!_isForceON && isSEPlayed) return;
    // A forced effect inside an open window leaves the timer running, so it does not lengthen the
    // window.
    isSEPlayed = true;
    const SO_SoundData* sounds = Catalogue();
    if (!sounds) return;
    PlaySE(sounds->Get_SoundData_SE(_index));
}

void SoundManager::PlaySE(const std::optional<SO_SoundElement>& getData) {
    if (!getData) return;
    for (auto& ref : SEsources) {
        engine::AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        source->SetClip(getData->clip.id);
        // A row at 0.8 with the setting at 50 plays at 0.4.
        source->SetVolume(getData->Volume * static_cast<float>(Volume_Sound) / 100.0f);
        source->Play();
        return;
    }
}

void SoundManager::StopSE() {
    for (auto& ref : SEsources)
        if (engine::AudioSource* source = ref.get()) {
            source->Stop();
            source->SetClip(engine::AudioSource::kNoClip);
        }
}

void SoundManager::PlayBGM(int _index) {
    const SO_SoundData* sounds = Catalogue();
    if (!sounds) return;
    const std::optional<SO_SoundElement> row = sounds->Get_SoundData_BGM(_index);
    engine::AudioSource* music = BGMsource.get();
    if (!row || !music) return;
    // Reached only once row and source are known, so an unknown index leaves the current music
    // playing.
    music->Stop();
    soundData_BGM = row;
    music->SetClip(row->clip.id);
    music->Play();
    ChangeVolume_ForBGM();
}

void SoundManager::ChangeVolume_ForBGM() {
    if (engine::AudioSource* music = BGMsource.get()) music->SetVolume(static_cast<float>(Volume_BGM) / 100.0f);
}

void SoundManager::StopBGM() {
    if (engine::AudioSource* music = BGMsource.get()) {
        music->Stop();
        music->SetClip(engine::AudioSource::kNoClip);
    }
}

void SoundManager::SoundSettingMod(const S_Setting& _modData) {
    Volume_BGM = Percent(_modData.Volume_BGM);
    Volume_Sound = Percent(_modData.volume_SE);
    ChangeVolume_ForBGM();
}
