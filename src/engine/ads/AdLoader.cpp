/*
 * Keeps one shared loader, made on first use; after a null Install the next Current() makes the
 * desktop one.
 */
#include "engine/ads/AdLoader.h"

#include "engine/ads/DesktopAdLoader.h"

namespace engine {

AdLoader& AdLoader::Current() {
    if (!current_) current_ = std::make_shared<DesktopAdLoader>();
    return *current_;
}

void AdLoader::Install(std::shared_ptr<AdLoader> loader) { current_ = std::move(loader); }

}  // namespace engine
