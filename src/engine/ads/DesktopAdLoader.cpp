/*
 * Both kinds of load ignore their arguments and run the callback, if there is one, before
 * returning, with no ad and a fixed error text.
 */
#include "engine/ads/DesktopAdLoader.h"

namespace engine {
namespace {

void Fail(const AdLoader::LoadCallback& done) {
    if (done) done(AdLoadResult{nullptr, DesktopAdLoader::kNoService});
}

}  // namespace

void DesktopAdLoader::LoadInterstitialAd(const std::string&, const AdRequest&, LoadCallback done) { Fail(done); }

void DesktopAdLoader::LoadRewardedAd(const std::string&, const AdRequest&, LoadCallback done) { Fail(done); }

}  // namespace engine
