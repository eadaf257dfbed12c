#pragma once
#include "engine/ads/AdsService.h"

namespace engine {

// The desktop build has no ads service: start-up and banners accept every call and show nothing.
class DesktopAdsService : public AdsService {
public:
    void Initialize(std::function<void()> done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnit, BannerView::Size size,
                                                 BannerView::Position position) override;
};

}  // namespace engine
