/*
 * Runs the cycle of a mini-island: Init picks the starting state from the island record and the
 * saved reward date, SetState applies a state with its indicators, and OnFrame counts the cooldown
 * down to Ready. Since SetState and ClickCallback are virtual, the calls made here also reach a
 * derived class's version.
 */
#include "field/MiniIslandBase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "core/DateStamp.h"
#include "core/SaveLoader.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"
#include "engine/math/Saturate.h"
#include "engine/time/Time.h"
#include "field/FieldHooks.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

std::string TwoDigits(std::int32_t n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

}  // namespace

engine::Task<> MiniIslandBase::Init() {
    SaveLoader* loader = SaveLoader::Inst();
    if (!loader) {
        engine::Log::Error("MiniIsland: no SaveLoader in the scene");
        co_return;
    }
    const IslandData& island = (co_await loader->Get_IslandData(miniIslandIndex)).get();
    if (!island.isOpen) {
        SetState(state::Lock);
        co_return;
    }
    const std::string date = loader->Get_MiniIslandGetDate(miniIslandIndex).rewardGetDate;
    std::optional<std::int64_t> rewarded;
    try {
        rewarded = DateStamp::ReadUtc(date);
    } catch (const DateStampError&) {
        // An unreadable date leaves the current state untouched, so neither a cooldown nor a ready
        // bonus is invented from it.
        co_return;  // the reading wrote its error line
    }
    if (!rewarded) {
        SetState(state::Ready);
        co_return;
    }
    // The ticks are divided in double and only then narrowed to float, which keeps fractions of a
    // second. With a cooltime of 600 and 150 seconds elapsed, 450 remain.
    const std::int64_t elapsedTicks = engine::WallClock::Current().UtcNowTicks() - *rewarded;
    const float elapsed = static_cast<float>(static_cast<double>(elapsedTicks) / engine::kTicksPerSecond);
    // A reward date in the future (the clock set back) leaves at most a whole cooldown.
    const float remaining = std::clamp(cooltime - elapsed, 0.0f, std::max(cooltime, 0.0f));
    if (remaining > 0.0f) {
        SetState(state::Charge);
        // Must follow SetState, because entering Charge resets the timer to the full cooltime.
        timer = remaining;
    } else {
        SetState(state::Ready);
    }
}

void MiniIslandBase::SetState(state s) {
    if (s == state::Ready && mUI_textTimer) {
        if (mUI_textTimer->Return) mUI_textTimer->Return();
        mUI_textTimer.reset();
    }
    if (s == state::Charge) {
        timer = cooltime;
        // A text already held is kept, so entering Charge twice does not take a second one.
        if (!mUI_textTimer && FieldHooks::Set_TextTimer) mUI_textTimer = FieldHooks::Set_TextTimer(transform(), offset);
    }
    currentState = s;
    Show(obj_locked, s == state::Lock);
    Show(obj_ready, s == state::Ready);
}

void MiniIslandBase::ClickCallback() {
    if (currentState == state::Ready) SetState(state::Charge);
}

std::string MiniIslandBase::TimeText(float seconds) {
    // Fractions are dropped: 125.9 becomes 125 and reads "02 : 05".
    const std::int32_t t = engine::SaturateCast<std::int32_t>(seconds);
    return TwoDigits(t / 60) + " : " + TwoDigits(t % 60);
}

void MiniIslandBase::OnCreate() {
    if (TouchObject* relay = mTouchObject.get()) {
        // The listener holds a Ref and tests it on each click instead of capturing a bare this.
        engine::Ref<MiniIslandBase> self(this);
        relay->ev_click.AddListener(
            [self] {
                if (MiniIslandBase* mini = self.get()) mini->ClickCallback();
            },
            Watch());
    }
}

void MiniIslandBase::OnFrame() {
    if (currentState == state::Charge) ChargeStep();
}

void MiniIslandBase::ChargeStep() {
    timer -= engine::Time::deltaTime();
    if (mUI_textTimer && mUI_textTimer->SetTimeText) mUI_textTimer->SetTimeText(TimeText(timer));
    if (timer <= 0.0f) {
        timer = 0.0f;
        SetState(state::Ready);
    }
}
