#include "scene/level/SoundBuilder.h"

#include "scene/level/FieldMusic.h"
#include "scene/level/Tuning.h"
#include "sound/SoundManager.h"

namespace scene {

void BuildSound(engine::Scene& scene) {
    // In a reloaded scene this copy removes itself and the kept one plays on.
    auto& sound = scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    sound.Volume_BGM = Tuning::kVolumeBGM;
    sound.Volume_Sound = Tuning::kVolumeSound;
    scene.CreateObject("FieldMusic").AddComponent<FieldMusic>().index = Tuning::kFieldMusic;
}

}  // namespace scene
