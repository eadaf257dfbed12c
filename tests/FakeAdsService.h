#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdsService.h"

// An ads service for tests: records start-ups, banner creations and every banner's loads and removal. With
// `canCreateBanner` off it cannot make a banner (null).
class FakeAdsService : public engine::AdsService {
public:
    struct Banner : engine::BannerView {
        std::string adUnit;
        Size size = Size::Standard;
        Position position = Position::Top;
        std::vector<engine::AdRequest> loads;
        bool destroyed = false;
        void LoadAd(const engine::AdRequest& request) override { loads.push_back(request); }
        void Destroy() override { destroyed = true; }
    };

    bool canCreateBanner = true;
    int initializeCalls = 0;
    int createCalls = 0;
    std::vector<std::shared_ptr<Banner>> banners;

    void Initialize(std::function<void()>) override { ++initializeCalls; }
    std::shared_ptr<engine::BannerView> CreateBannerView(const std::string& adUnit, engine::BannerView::Size size,
                                                         engine::BannerView::Position position) override {
        ++createCalls;
        if (!canCreateBanner) return nullptr;
        auto banner = std::make_shared<Banner>();
        banner->adUnit = adUnit;
        banner->size = size;
        banner->position = position;
        banners.push_back(banner);
        return banner;
    }
    int LoadCount() const {
        int n = 0;
        for (const auto& b : banners) n += static_cast<int>(b->loads.size());
        return n;
    }

    // Installs a fresh fake for the life of the handle; the platform's own comes back after it.
    struct Installed {
        std::shared_ptr<FakeAdsService> fake = std::make_shared<FakeAdsService>();
        Installed() { engine::AdsService::Install(fake); }
        ~Installed() { engine::AdsService::Install(nullptr); }
        FakeAdsService* operator->() const { return fake.get(); }
    };
};
