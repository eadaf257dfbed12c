/*
 * Connects on the first frame and again on each resume, fetching the instance anew with the key
 * copied in OnCreate.
 */
#include "ads/TenjinManager.h"

#include "engine/attribution/AttributionService.h"

void TenjinManager::OnCreate() { select_SDK_KEY = SDK_KEY; }

void TenjinManager::OnFirstFrame() { TenjinConnect(); }

void TenjinManager::OnAppPause(bool pause) {
    if (!pause) TenjinConnect();
}

void TenjinManager::TenjinConnect() {
    instance = engine::AttributionService::Current().GetInstance(select_SDK_KEY);
    if (instance) instance->Connect();
}

void TenjinManager::connectIOS(int i) {
    // Needs an instance from an earlier TenjinConnect; values other than 3 do nothing.
    if (i == 3 && instance) instance->Connect();
}
