/*
 * Keeps one shared service, made on first use. Installing null empties current_, so the next
 * Current call creates a desktop service again.
 */
#include "engine/attribution/AttributionService.h"

#include "engine/attribution/DesktopAttributionService.h"

namespace engine {

AttributionService& AttributionService::Current() {
    if (!current_) current_ = std::make_shared<DesktopAttributionService>();
    return *current_;
}

void AttributionService::Install(std::shared_ptr<AttributionService> service) { current_ = std::move(service); }

}  // namespace engine
