#pragma once
#include "engine/attribution/AttributionService.h"

namespace engine {

// The desktop build has no attribution service: its instance accepts every connect and reports nothing.
class DesktopAttributionService : public AttributionService {
public:
    std::shared_ptr<AttributionInstance> GetInstance(const std::string& sdkKey) override;
};

}  // namespace engine
