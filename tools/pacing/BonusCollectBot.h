#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "field/MiniIslandBonusType.h"

// A player for pacing runs: taps every mini-island as soon as it is ready, through its tap relay, and takes
// the bonus with the popup's normal button. One bonus at a time.
class BonusCollectBot {
public:
    struct Collection {
        double time = 0.0;  // seconds of game time
        int index = 0;      // the mini-island
        MiniIslandBonusType kind = MiniIslandBonusType::Coin;
        std::int64_t amount = 0;  // coins, gems, or the buff's points
        int seconds = 0;          // the buff's length
    };

    // Call once a frame, after the frame ran.
    void Step();
    // One line per bonus taken, and the gems they gave.
    std::string Timeline() const;

    const std::vector<Collection>& collections() const { return collections_; }
    std::int64_t gemsEarned() const { return gems_; }

private:
    std::vector<Collection> collections_;
    std::int64_t gems_ = 0;
};
