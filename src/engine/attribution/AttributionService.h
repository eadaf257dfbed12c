#pragma once
#include <memory>
#include <string>

#include "engine/attribution/AttributionInstance.h"

namespace engine {

// The attribution service, which hands out its instance for an app key. Keys are the caller's settings: the
// service never logs them, and takes them as they are (an empty one too).
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual std::shared_ptr<AttributionInstance> GetInstance(const std::string& sdkKey) = 0;

    // The service of this platform (the desktop stand-in unless one was installed).
    static AttributionService& Current();
    // Installs a service (tests); null puts the platform's own back.
    static void Install(std::shared_ptr<AttributionService> service);

private:
    static inline std::shared_ptr<AttributionService> current_;
};

}  // namespace engine
