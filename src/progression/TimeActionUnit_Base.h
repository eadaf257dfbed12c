#pragma once
#include "engine/scene/Component.h"

// The base of the day-phase listeners: on its first frame it registers its three callbacks with the day
// cycle's events (to day, to sunset, to night).
class TimeActionUnit_Base : public engine::Component {
public:
    void OnFirstFrame() override;

protected:
    virtual void Callback_ToDayCall() {}
    virtual void Callback_ToSunsetCall() {}
    virtual void Callback_ToNightCall() {}
};
