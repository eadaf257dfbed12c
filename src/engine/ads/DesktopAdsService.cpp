#include "engine/ads/DesktopAdsService.h"

namespace engine {
namespace {

// A banner that is never filled.
class DesktopBannerView : public BannerView {
public:
    void LoadAd(const AdRequest&) override {}
    void Destroy() override {}
};

}  // namespace

// Never ready: nobody waits for it.
void DesktopAdsService::Initialize(std::function<void()>) {}

std::shared_ptr<BannerView> DesktopAdsService::CreateBannerView(const std::string&, BannerView::Size,
                                                                BannerView::Position) {
    return std::make_shared<DesktopBannerView>();
}

}  // namespace engine
