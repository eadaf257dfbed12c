/*
 * Runs three boosters on one pattern: a flag, a timer, a rate and a header widget each, handled by
 * the same two helpers. A start puts the set rate in force and zeroes the timer; OnFrame then
 * advances the running boosters and switches off one that has run out through its own state
 * method. Off means a rate of 1, so the rate can be multiplied in without asking for the flag.
 */
#include "progression/BoosterManager.h"

#include "engine/time/Time.h"
#include "field/BallGeneratorManager.h"

namespace {

// One booster's state change: nothing when already in that state; else timer 0, flag, rate, widget look.
bool ChangeState(bool _isActive, bool& isOn, float& timer, float& rate, float setRate, BoosterWidget& widget) {
    if (isOn == _isActive) return false;
    timer = 0.0f;
    isOn = _isActive;
    rate = _isActive ? setRate : 1.0f;
    if (widget.Initialize) widget.Initialize(_isActive);
    return true;
}

// One countdown step of a running booster; true when it has run out.
bool CountDown(float delta, float& timer, std::int32_t endTime, BoosterWidget& widget) {
    timer += delta;
    const float running = static_cast<float>(endTime);
    // With a running time of 30 and a timer at 7.5 the bar gets 0.75; the last step may overshoot
    // and pass a share slightly below 0.
    if (widget.SliderRateMod) widget.SliderRateMod(1.0f - timer / running);
    return timer >= running;
}

}  // namespace

void BoosterManager::BoostStateChange_BallGenerator(bool _isActive) {
    ChangeState(_isActive, isBoostON_ballGene_, timer_ballGene, boostRate_ballGenerate_, setRate_ballGene,
                widget_ballGene);
}

void BoosterManager::BoostStateChange_BallValue(bool _isActive) {
    ChangeState(_isActive, isBoostON_ballValue_, timer_ballValue, boostRate_ballValue_, setRate_ballValue,
                widget_ballValue);
}

void BoosterManager::BoostStateChange_BallSize(bool _isActive) {
    if (!ChangeState(_isActive, isBoostON_ballSize_, timer_ballSize, boostRate_ballSize_, setRate_ballSize,
                     widget_ballSize))
        return;
    // Comes after ChangeState, so boostRate_ballSize_ already holds the new rate when the
    // generators are called.
    if (BallGeneratorManager* generators = BallGeneratorManager::Inst()) generators->BallSizeChangeCall();
}

void BoosterManager::OnFrame() {
    const float delta = engine::Time::deltaTime();
    if (isBoostON_ballGene_ && CountDown(delta, timer_ballGene, endTime_ballGene, widget_ballGene))
        BoostStateChange_BallGenerator(false);
    if (isBoostON_ballValue_ && CountDown(delta, timer_ballValue, endTime_ballValueUp, widget_ballValue))
        BoostStateChange_BallValue(false);
    if (isBoostON_ballSize_ && CountDown(delta, timer_ballSize, endTime_ballSizeDown, widget_ballSize))
        BoostStateChange_BallSize(false);
}
