/*
 * Shared base for stage gimmicks: it keeps the level, replays the upgrade effect, and supplies the
 * level curves, text and bulk helpers that gimmicks build on.
 */
#include "field/StageBase.h"

#include <cmath>
#include <cstdint>

#include "engine/format/NumberFormat.h"
#include "engine/math/Saturate.h"
#include "field/ForceArea.h"
#include "field/TweenAnimation.h"

namespace {
// L - 1 as a float exponent; 64-bit so the lowest level cannot overflow.
float Exponent(int L) { return static_cast<float>(static_cast<std::int64_t>(L) - 1); }
}  // namespace

void StageBase::Initialize(int _level) { level = _level; }

void StageBase::LevelUp(int _level) {
    level = _level;
    if (!eff_Enhance) return;
    // A running effect is stopped first so that the upgrade restarts it.
    if (eff_Enhance->isPlaying()) eff_Enhance->Stop();
    eff_Enhance->Play();
}

std::string StageBase::GetParam(int) { return {}; }

float StageBase::SpeedCurve(float initialSpeed, float maxSpeed, float levelUpRate, int L) {
    const float span = maxSpeed - initialSpeed;
    // Level 1 gives exponent 0 and so exactly initialSpeed. From 2 towards 10 at a rate of 0.5,
    // level 3 leaves 8 x 0.25 = 2, giving 8.
    const float shrink = span * std::pow(levelUpRate, Exponent(L));
    return maxSpeed - shrink;
}

float StageBase::WaitCurve(float waitTime_initial, float waitTime_lvMax, float levelUpRate, int L) {
    const float span = waitTime_initial - waitTime_lvMax;
    // The mirror of SpeedCurve, falling towards its limit: from 5 to 1 at 0.5, level 3 waits 2.
    const float rest = span * std::pow(levelUpRate, Exponent(L));
    return waitTime_lvMax + rest;
}

std::string StageBase::PercentText(float ratio) {
    const float percent = ratio * 100.0f;
    // Truncated, not rounded: 0.375 reads "37%".
    return engine::FormatInteger(engine::SaturateCast<std::int32_t>(percent)) + "%";
}

void StageBase::PlayAll(const std::vector<engine::Ref<TweenAnimation>>& anims) {
    for (const auto& anim : anims)
        if (anim) anim->Play();
}

void StageBase::DriveForceAreas(std::span<const engine::Ref<ForceArea>> areas, float speed) {
    for (const auto& area : areas)
        if (area) area->setSpeedRate = speed;
}
