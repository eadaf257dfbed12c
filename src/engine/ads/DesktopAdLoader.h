#pragma once
#include "engine/ads/AdLoader.h"

namespace engine {

// The desktop build has no ads service: every load reports, at once, that no ad came.
class DesktopAdLoader : public AdLoader {
public:
    static constexpr const char* kNoService = "no ads service on this platform";

    void LoadInterstitialAd(const std::string& adUnit, const AdRequest& request, LoadCallback done) override;
    void LoadRewardedAd(const std::string& adUnit, const AdRequest& request, LoadCallback done) override;
};

}  // namespace engine
