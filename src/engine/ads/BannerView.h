#pragma once
#include "engine/ads/AdRequest.h"

namespace engine {

// A banner the ads service shows over the game: it fills itself when a load succeeds. Its ad unit is the
// creator's setting.
class BannerView {
public:
    // The ads service's standard banner size.
    enum class Size { Standard };
    // Where on the screen the banner sits.
    enum class Position { Top, Bottom };

    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Takes the banner off the screen for good.
    virtual void Destroy() = 0;
};

}  // namespace engine
