#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "progression/SpecialOfferType.h"

// A player for pacing runs: claims every special offer its popup shows and collects the offline earnings
// five times over, through the popups' own buttons and the reward gate, and notes what each was worth.
class OfferBot {
public:
    struct Claim {
        double time = 0.0;  // seconds of game time at the claim
        SpecialOfferType type = SpecialOfferType::Generator;
        std::int64_t ballValue = 0;
        float duration = 0.0f;
        float gateRate = 0.0f;
        std::int32_t lifeTime = 0;
        double perMinuteBefore = 0.0;  // income in the minute before the popup opened
        double perMinuteDuring = 0.0;  // income over the seconds it ran
        double ranSeconds = 0.0;       // game time from the claim to its end, or to the end of the run
        bool ended = false;            // it ran its life time out
        bool cutShort = false;         // the run ended first: measured over the part that ran
    };
    struct Collection {
        double time = 0.0;
        std::int32_t hours = 0;
        std::int64_t amount = 0;  // before the x5
        std::int64_t perMinute = 0;  // the income per minute before the restart
    };

    // Coins earned so far, kept or spent (the pacing tool counts the purchases).
    std::function<std::int64_t()> earned;
    // Income per minute of play just before the restart, for the offline line.
    std::int64_t perMinuteAtRestart = 0;

    // Call once a frame, after the frame ran.
    void Step();
    // Call when the run ends (before the game is started again): an offer still running is measured over the
    // part that ran.
    void EndRun();
    std::string Timeline() const;

    const std::vector<Claim>& claims() const { return claims_; }
    const std::vector<Collection>& collections() const { return collections_; }

private:
    std::int64_t Earned() const;
    double PerMinuteSince(double since) const;
    // Measures the running offer's income from its claim until now.
    void Measure(Claim& c, double now) const;

    std::vector<Claim> claims_;
    std::vector<Collection> collections_;
    std::deque<std::pair<double, std::int64_t>> samples_;  // (time, earned), the last 90 s
    double claimedAt_ = 0.0;
    std::int64_t earnedAtClaim_ = 0;
    bool running_ = false;
};
