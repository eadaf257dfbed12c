#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/Scene.h"
#include "field/EnhanceContentsType.h"
#include "masterdata/EnhanceMenuType.h"

class UI_EnhanceMenu_Island;

// A player for pacing runs: plays the enhancement menu as a thrifty player would, looking at every tab of
// both modes and buying the cheapest upgrade or opening on offer as soon as the wallet covers it, through the
// menu's own buttons and purchase flows. One purchase at a time; the next look comes when the flow is done.
class EnhanceBuyBot {
public:
    // Something the menu offers: an opening (locked panel) or one level of a row.
    struct Offer {
        EnhanceMenuType mode = EnhanceMenuType::Generator;
        int index = 0;
        bool opening = false;
        EnhanceContentsType kind = EnhanceContentsType::BallTime;
        std::int64_t price = 0;
    };
    struct Purchase {
        double time = 0.0;  // seconds of game time
        Offer offer;
        std::int64_t coinsBefore = 0;
    };

    // Seconds of game time between two looks at the menu.
    float scanInterval = 0.5f;

    // Call once a frame, after the frame ran.
    void Step();
    // Runs frames of `frameDelta` until `gameSeconds` of game time have passed, waiting for the store after
    // each frame (so runs repeat exactly), and stepping the bot, then `alsoEachFrame` (other players), after each.
    void Play(engine::Runtime& runtime, double gameSeconds, float frameDelta = 1.0f / 45.0f,
              const std::function<void()>& alsoEachFrame = {});
    // Coins earned (kept or spent) by the end of each whole minute of game time played so far.
    const std::vector<std::int64_t>& earnedByMinute() const { return earnedByMinute_; }
    // The timeline: first upgrade, every opening, purchases and income per stretch of `everyMinutes`, and the
    // income of the last minute.
    std::string Timeline(int everyMinutes = 10) const;
    // Everything the menu offers now, across both modes and every shown tab (opens and closes the menu).
    std::vector<Offer> Offers();

    const std::vector<Purchase>& purchases() const { return purchases_; }
    // Coins paid so far.
    std::int64_t spent() const { return spent_; }

    // "generator 2 open", "island 1 Gate Rate", ...
    static std::string Describe(const Offer& offer);
    // Adds a canvas, the screen registry and the menu to a scene built without them.
    static void EnsureMenu(engine::Scene& scene);

private:
    static UI_EnhanceMenu_Island* Menu();
    // Shows (mode, index) in the menu.
    static void Show(UI_EnhanceMenu_Island& menu, EnhanceMenuType mode, int index);
    // Taps the button of the offer; false when the button takes no tap.
    bool Buy(const Offer& offer);

    std::vector<Purchase> purchases_;
    std::vector<std::int64_t> earnedByMinute_;
    std::int64_t spent_ = 0;
    double nextScan_ = 0.0;
    bool buying_ = false;
};
