/*
 * Starts the ads service on the first frame, with an empty completion callback.
 */
#include "ads/Admob_Initialize.h"

#include "engine/ads/AdsService.h"

void Admob_Initialize::OnFirstFrame() {
    engine::AdsService::Current().Initialize([] {});
}
