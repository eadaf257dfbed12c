#pragma once
#include <cstdint>

#include "engine/scene/Manager.h"
#include "progression/BoosterWidget.h"

// The three timed boosters of the header: generation (spawn progress), value (coin awards) and ball size.
// A started booster holds its set rate for its running time of scaled seconds, then switches itself off.
// Nothing is saved: every start begins with all three off.
class BoosterManager : public engine::Manager<BoosterManager> {
public:
    // The fixed value factors of every coin award of a ball (15 in all).
    static constexpr float kValueFactor1 = 2.0f;
    static constexpr float kValueFactor2 = 5.0f;
    static constexpr float kValueFactor3 = 1.5f;

    // Generation booster.
    float setRate_ballGene = 0.0f;
    std::int32_t endTime_ballGene = 0;
    float boostRate_ballGenerate() const { return boostRate_ballGenerate_; }
    bool isBoostON_ballGene() const { return isBoostON_ballGene_; }
    float timer_ballGene = 0.0f;

    // Value booster.
    float setRate_ballValue = 0.0f;
    std::int32_t endTime_ballValueUp = 0;
    float boostRate_ballValue() const { return boostRate_ballValue_; }
    bool isBoostON_ballValue() const { return isBoostON_ballValue_; }
    float timer_ballValue = 0.0f;

    // Size booster.
    float setRate_ballSize = 0.0f;
    std::int32_t endTime_ballSizeDown = 0;
    float boostRate_ballSize() const { return boostRate_ballSize_; }
    bool isBoostON_ballSize() const { return isBoostON_ballSize_; }
    float timer_ballSize = 0.0f;

    // The total ball-value rate last computed.
    float totalValueRate = 1.0f;

    // The header widgets (boosterCont_ballGene, boosterCont_rate, boosterCont_ballSize), wired by the header.
    BoosterWidget widget_ballGene;
    BoosterWidget widget_ballValue;
    BoosterWidget widget_ballSize;

    // Switching to the state a booster is already in does nothing (no restart, no extension).
    void BoostStateChange_BallGenerator(bool _isActive);
    void BoostStateChange_BallValue(bool _isActive);
    // Also rescales the balls in play, on and off alike.
    void BoostStateChange_BallSize(bool _isActive);

    // boostRate_ballValue x 2 x 5 x 1.5 in that order; stored in totalValueRate.
    float Get_TotalBallValueBoosterRate() {
        totalValueRate = boostRate_ballValue_ * kValueFactor1 * kValueFactor2 * kValueFactor3;
        return totalValueRate;
    }

    // Countdown on scaled time: generation, value, size.
    void OnFrame() override;

private:
    float boostRate_ballGenerate_ = 1.0f;
    bool isBoostON_ballGene_ = false;
    float boostRate_ballValue_ = 1.0f;
    bool isBoostON_ballValue_ = false;
    float boostRate_ballSize_ = 1.0f;
    bool isBoostON_ballSize_ = false;
};
