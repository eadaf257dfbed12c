/*
 * Turns an ad load result into a log line and either the ad or null, so callers need only one null
 * test.
 */
#include "ads/AdLoadReport.h"

#include <string>

#include "engine/log/Log.h"

std::shared_ptr<engine::LoadedAd> ReportAdLoad(const engine::AdLoadResult& result, std::string_view failed,
                                               std::string_view loaded) {
    // An ad that arrives together with an error counts as failed and is dropped.
    if (!result.ad || result.error) {
        engine::Log::Error(std::string(failed) + result.error.value_or(""));
        return nullptr;
    }
    engine::Log::Info(std::string(loaded) + result.ad->responseInfo);
    return result.ad;
}
