#pragma once
#include <memory>
#include <string_view>

#include "engine/ads/AdLoadResult.h"

// Writes the log line of an ad load: `failed` plus the error text (empty when missing) when no ad came or
// there was an error, else `loaded` plus the ad's response information. Returns the ad to keep, or null.
std::shared_ptr<engine::LoadedAd> ReportAdLoad(const engine::AdLoadResult& result, std::string_view failed,
                                               std::string_view loaded);
