#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdLoader.h"

// An ads service for tests: answers every load at once with the result set for its kind (by default a
// loaded ad), and records each load.
class FakeAdLoader : public engine::AdLoader {
public:
    struct Load {
        bool rewarded;
        std::string adUnit;
        engine::AdRequest request;
    };

    engine::AdLoadResult interstitialResult{std::make_shared<engine::LoadedAd>(), std::nullopt};
    engine::AdLoadResult rewardedResult{std::make_shared<engine::LoadedAd>(), std::nullopt};
    std::vector<Load> loads;

    void LoadInterstitialAd(const std::string& adUnit, const engine::AdRequest& request, LoadCallback done) override {
        loads.push_back({false, adUnit, request});
        if (done) done(interstitialResult);
    }
    void LoadRewardedAd(const std::string& adUnit, const engine::AdRequest& request, LoadCallback done) override {
        loads.push_back({true, adUnit, request});
        if (done) done(rewardedResult);
    }

    // Installs a fresh fake for the life of the returned handle; the platform's own comes back after it.
    struct Installed {
        std::shared_ptr<FakeAdLoader> fake = std::make_shared<FakeAdLoader>();
        Installed() { engine::AdLoader::Install(fake); }
        ~Installed() { engine::AdLoader::Install(nullptr); }
        FakeAdLoader* operator->() const { return fake.get(); }
    };
};
