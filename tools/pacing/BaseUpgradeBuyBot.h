#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A player for pacing runs: looks at the base-upgrade screen now and then and buys the cheapest level the
// gems cover, through the row's own buy button and the screen's purchase flow. One purchase at a time.
class BaseUpgradeBuyBot {
public:
    struct Purchase {
        double time = 0.0;  // seconds of game time
        int index = 0;
        std::string name;
        int level = 0;  // the level bought
        std::int32_t gems = 0;
    };

    // Seconds of game time between two looks at the screen.
    float scanInterval = 5.0f;

    // Call once a frame, after the frame ran.
    void Step();
    // One line per purchase, and the gems earned and spent.
    std::string Timeline() const;

    const std::vector<Purchase>& purchases() const { return purchases_; }

private:
    std::vector<Purchase> purchases_;
    std::int32_t spent_ = 0;
    std::int32_t lastGems_ = 0;  // the wallet's gems at the last step
    double nextScan_ = 0.0;
    bool buying_ = false;
};
