/*
 * Ignores the key and makes a new instance on each call, so two callers with the same key share
 * nothing.
 */
#include "engine/attribution/DesktopAttributionService.h"

namespace engine {
namespace {

class DesktopAttributionInstance : public AttributionInstance {
public:
    void Connect() override {}
};

}  // namespace

std::shared_ptr<AttributionInstance> DesktopAttributionService::GetInstance(const std::string&) {
    return std::make_shared<DesktopAttributionInstance>();
}

}  // namespace engine
