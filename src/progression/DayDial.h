#pragma once

// The header's day dial as the day cycle drives it; the screens implement it.
class DayDial {
public:
    virtual ~DayDial() = default;
    // The day's share of the cycle, and the share of day and sunset together (0 to 1).
    virtual void Init(float _rateDay, float _rateEve) = 0;
    // Turns the hand to the elapsed share of the cycle.
    virtual void SetTime(float _rate) = 0;
};
