#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "core/S_Setting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Manager.h"
#include "engine/scene/Ref.h"
#include "engine/task/Task.h"
#include "masterdata/SO_SoundElement.h"

// The game's music and sound effects: one looping music source and sixteen effect sources on its own object,
// the one object kept across a scene reload (a copy in the reloaded scene removes itself). Once an effect
// has played, further unforced effects are dropped until 0.1 s of game time has passed; forced ones always
// play. The volumes (0 to 100) come from the settings record once per run and from the settings popup; a
// new music volume reaches the music at once, a new effect volume the effects that start after it. The
// music rises from silence over its first kMusicFadeIn seconds.
class SoundManager : public engine::Manager<SoundManager> {
public:
    enum class SoundIndex { ButtonClick = 10, Enhance = 11 };
    static constexpr int kEffectSources = 16;
    static constexpr float kMusicFadeIn = 0.5f;

    std::int32_t Volume_BGM = 50;
    std::int32_t Volume_Sound = 50;
    engine::Ref<engine::AudioSource> BGMsource;
    std::array<engine::Ref<engine::AudioSource>, kEffectSources> SEsources{};
    // The music row last started.
    std::optional<SO_SoundElement> soundData_BGM;
    float timer = 0.0f;
    const float duration_SE = 0.1f;
    bool isSEPlayed = false;

    // Effect `_index` through the throttle; an unknown index plays nothing but still opens the window.
    void PlaySE(int _index, bool _isForceON);
    // That row on the first idle effect source at its volume x Volume_Sound / 100; none idle: dropped.
    void PlaySE(const std::optional<SO_SoundElement>& getData);
    void PlaySE_BallTap(bool _isForceON) { PlaySE(11, _isForceON); }
    void PlaySE_SPBallGenerate(bool _isForceON) { PlaySE(12, _isForceON); }
    void StopSE();
    void PlayBGM(int _index);
    void ChangeVolume_ForBGM();
    void StopBGM();
    // Takes both volumes (clamped to 0..100) and sets the music's; effects already playing keep theirs.
    void SoundSettingMod(const S_Setting& _modData);
    // The start-up read of the settings is over: the stored volumes are taken (or could not be read, and the
    // scene's stay).
    bool settingsRead() const { return settingsRead_; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Task<> ReadSettings();
    bool settingsRead_ = false;
};
