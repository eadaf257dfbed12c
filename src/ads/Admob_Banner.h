#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "ads/Admob_Interstitial.h"
#include "engine/ads/BannerView.h"
#include "engine/scene/Component.h"

// The banner at the bottom of the screen: made and loaded once, on the first frame. The game does not
// follow its state.
class Admob_Banner : public engine::Component {
public:
    // Placeholder setting; never logged.
    static constexpr std::string_view kDefaultBannerAdUnit = "ads-unit-placeholder/banner";

    std::string bannerAdUnit{kDefaultBannerAdUnit};
    // The request keyword, the same setting as the interstitial gate's.
    std::string requestKeyword{Admob_Interstitial::kDefaultRequestKeyword};
    // The banner being shown.
    std::shared_ptr<engine::BannerView> _bannerView;

    // Replaces the banner held with a new one at the bottom, then loads it.
    void CreateBannerView();
    // Loads the banner held; with none, makes one first (which loads it). A banner the ads service could not
    // make gets no load, and no second try.
    void LoadAd();

    void OnFirstFrame() override;

private:
    bool creatingView_ = false;
};
