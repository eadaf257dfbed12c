/*
 * Creates the bottom banner on the first frame and loads it. CreateBannerView and LoadAd call each
 * other, and creatingView_ stops that loop when no view can be made.
 */
#include "ads/Admob_Banner.h"

#include "engine/ads/AdsService.h"
#include "engine/log/Log.h"

void Admob_Banner::OnFirstFrame() { CreateBannerView(); }

void Admob_Banner::CreateBannerView() {
    engine::Log::Info("Creating banner view");
    // The old view goes first, so if the service then returns none, no banner is left.
    if (_bannerView) {
        _bannerView->Destroy();
        _bannerView.reset();
    }
    _bannerView = engine::AdsService::Current().CreateBannerView(bannerAdUnit, engine::BannerView::Size::Standard,
                                                                 engine::BannerView::Position::Bottom);
    creatingView_ = true;
    LoadAd();
    creatingView_ = false;
}

void Admob_Banner::LoadAd() {
    if (!_bannerView) {
        // Inside CreateBannerView the view could not be made: asking again would never end.
        if (!creatingView_) CreateBannerView();
        return;
    }
    engine::AdRequest request;
    request.keywords.push_back(requestKeyword);
    engine::Log::Info("Loading banner ad.");
    _bannerView->LoadAd(request);
}
