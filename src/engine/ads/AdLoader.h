#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdLoadResult.h"
#include "engine/ads/AdRequest.h"

namespace engine {

// The ads service's loading of one interstitial and one rewarded ad. A load reports its outcome once,
// through the callback, on the frame thread. Ad unit identifiers are the caller's settings: a loader never
// logs them.
class AdLoader {
public:
    using LoadCallback = std::function<void(const AdLoadResult&)>;

    virtual ~AdLoader() = default;
    virtual void LoadInterstitialAd(const std::string& adUnit, const AdRequest& request, LoadCallback done) = 0;
    virtual void LoadRewardedAd(const std::string& adUnit, const AdRequest& request, LoadCallback done) = 0;

    // The loader of this platform (the desktop stand-in unless one was installed).
    static AdLoader& Current();
    // Installs a loader (tests); null puts the platform's own back.
    static void Install(std::shared_ptr<AdLoader> loader);

private:
    static inline std::shared_ptr<AdLoader> current_;
};

}  // namespace engine
