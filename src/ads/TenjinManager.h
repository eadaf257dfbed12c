#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/attribution/AttributionInstance.h"
#include "engine/scene/Component.h"

// Connects the attribution service when the app starts and each time it comes back from the background.
// Each connect asks the service for its instance again, with the same key.
class TenjinManager : public engine::Component {
public:
    // Placeholder settings; never logged.
    static constexpr std::string_view kDefaultSdkKey = "attribution-key-placeholder";
    static constexpr std::string_view kDefaultSdkKeyIOS = "attribution-key-placeholder-ios";

    // The app's key (set in the scene; passed on as it is, empty too).
    std::string SDK_KEY{kDefaultSdkKey};
    // A second key that nothing selects.
    std::string SDK_KEY_iOS{kDefaultSdkKeyIOS};
    // The key the connects use.
    std::string select_SDK_KEY;
    // The instance from the last connect.
    std::shared_ptr<engine::AttributionInstance> instance;

    void TenjinConnect();
    // With 3, the kept instance connects again (none kept yet: nothing happens); any other value does nothing.
    void connectIOS(int i);

    void OnCreate() override;
    void OnFirstFrame() override;
    // A resume connects; going to the background does nothing.
    void OnAppPause(bool pause) override;
};
