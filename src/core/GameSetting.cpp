#include "core/GameSetting.h"

#include "engine/time/Time.h"

void GameSetting::OnFirstFrame() {
    engine::Time::SetVSyncCount(0);
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    // The tween service needs no start: the frame loop runs it from the first frame with its defaults.
}
