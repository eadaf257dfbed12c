/*
 * Connects the day cycle's events to the virtual callbacks, so a subclass overrides just those it
 * needs; with no DaytimeManager nothing is registered.
 */
#include "progression/TimeActionUnit_Base.h"

#include "progression/DaytimeManager.h"

void TimeActionUnit_Base::OnFirstFrame() {
    DaytimeManager* daytime = DaytimeManager::Inst();
    if (!daytime) return;
    daytime->ev_ToDay.AddListener([this] { Callback_ToDayCall(); }, Watch());
    daytime->ev_ToSunset.AddListener([this] { Callback_ToSunsetCall(); }, Watch());
    daytime->ev_ToNight.AddListener([this] { Callback_ToNightCall(); }, Watch());
}
