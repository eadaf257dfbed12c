#pragma once

namespace engine {

// The attribution service's instance for one app key.
class AttributionInstance {
public:
    virtual ~AttributionInstance() = default;
    // Reports a start or a return of the app.
    virtual void Connect() = 0;
};

}  // namespace engine
