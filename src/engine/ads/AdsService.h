#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"

namespace engine {

// The ads service's start-up and its banners. Ad unit identifiers are the caller's settings: the service
// never logs them.
class AdsService {
public:
    virtual ~AdsService() = default;
    // Starts the service; `done` runs when it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // A banner for the ad unit; null when none can be made.
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnit, BannerView::Size size,
                                                         BannerView::Position position) = 0;

    // The service of this platform (the desktop stand-in unless one was installed).
    static AdsService& Current();
    // Installs a service (tests); null puts the platform's own back.
    static void Install(std::shared_ptr<AdsService> service);

private:
    static inline std::shared_ptr<AdsService> current_;
};

}  // namespace engine
