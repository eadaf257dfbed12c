/*
 * Keeps one shared service, made on first use; after a null Install the next Current() makes the
 * desktop one.
 */
#include "engine/ads/AdsService.h"

#include "engine/ads/DesktopAdsService.h"

namespace engine {

AdsService& AdsService::Current() {
    if (!current_) current_ = std::make_shared<DesktopAdsService>();
    return *current_;
}

void AdsService::Install(std::shared_ptr<AdsService> service) { current_ = std::move(service); }

}  // namespace engine
