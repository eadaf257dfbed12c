#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// Tells a screen that shows prices when to recolour them: once each time it opens (the component is enabled
// with its object), and on every frame it stays open in which the wallet's coins or gems differ from what
// the watch last saw, whatever changed them (income, a purchase's forced save, gems from a bonus). The
// screen's buy taps keep their own check of the live balance.
class WalletWatch : public engine::Component {
public:
    std::function<void()> onChange;

    // A watch on a screen's object that calls `onChange` at its openings and wallet changes.
    static WalletWatch& Attach(engine::SceneObject& screen, std::function<void()> onChange);

    void OnEnable() override;
    void OnFrame() override;

private:
    // Takes the balances in view; true when they differ from the last ones seen.
    bool Look();

    std::int64_t coin_ = 0;
    std::int32_t gem_ = 0;
};
