#pragma once
#include "scene/level/Tuning.h"

namespace scene {

// Measures and tuning values of the main level (metres, seconds, degrees). LEVEL.md explains them.
struct LevelLayout {
    // Balls.
    static constexpr float kBallRadius = 0.3f;
    static constexpr float kBallMass = 1.0f;
    // The largest balls a player reaches: the last level of the "Ball size" base upgrade in the shipped table
    // (1.5) with the size booster. Every passage of the field is wider than they are.
    static constexpr float kLargestBallScale = 1.5f * Tuning::kBoostSizeRate;
    static constexpr float kLargestBallDiameter = 2.0f * kBallRadius * kLargestBallScale;

    // Every deck (the collector under the generators and the five island lanes) is a straight lane that
    // falls towards -z. Its local frame: y = 0 is the floor's top, +z runs uphill.
    static constexpr float kSlopeDegrees = 8.0f;
    static constexpr float kLaneWidth = 7.0f;
    static constexpr float kLaneLength = 24.0f;
    static constexpr float kFloorThickness = 0.6f;
    static constexpr float kWallHeight = 1.7f;   // above the floor
    static constexpr float kWallThickness = 0.4f;
    static constexpr float kBackWallHeight = 0.9f;

    // Between two decks: the lower deck starts kDeckOverlap behind (uphill of) the upper deck's lip and
    // kDrop below it; a shaft of kShaftLength with an end wall catches what leaves the lip, and balls roll
    // on under the end wall through a gap of kShaftGap. The gap clears the middle of a largest ball lying on
    // another, so the wall's edge presses such a ball down into the stream instead of holding it up.
    static constexpr float kDeckOverlap = 0.4f;
    static constexpr float kDrop = 1.6f;
    static constexpr float kShaftLength = 3.0f;
    static constexpr float kShaftTop = 2.0f;  // shaft walls above the lip
    static constexpr float kShaftGap = 1.9f;
    static_assert(kShaftGap > 1.5f * kLargestBallDiameter);

    // Lane sections of an island, in local z (the lane runs from +12 at the top to -12 at its lip).
    static constexpr float kGuardFrom = 12.2f;  // the closed island's removal zone covers the landing
    static constexpr float kGuardTo = 8.6f;
    static constexpr float kGateBankATop = 6.0f;
    static constexpr float kGateBankABottom = 3.8f;
    static constexpr float kGateBankBTop = -9.0f;
    static constexpr float kGateBankBBottom = -11.6f;
    static constexpr float kSpikeZ = -6.9f;
    static constexpr float kSpikeOffset = 1.2f;  // sideways, left on odd islands and right on even ones
    static constexpr float kGateThickness = 0.16f;
    static constexpr float kGateHeight = 2.6f;
    // Gate rate labels: line height, height of the line's middle over the arch's beam, outline width (a
    // fraction of the line height), the sideways step between the labels of one bank (the outer labels stay
    // inside the lane's width, clear of the controls at the screen's edges), and the step up from a gate's
    // label to the one of the gate above it in the bank.
    static constexpr float kGateLabelSize = 0.95f;
    static constexpr float kGateLabelLift = 0.75f;
    static constexpr float kGateLabelOutline = 0.45f;
    static constexpr float kGateLabelSpacing = 1.8f;
    static constexpr float kGateLabelStep = 1.0f;
    // The offer gate's label stands this far to the side, beside the offer generator that stands in the gate,
    // clear of its glass and of the offer's gauge above it.
    static constexpr float kOfferGateLabelSide = 2.6f;
    // Chevrons drawn on pads and force areas: arm length and width, and the step between two of them.
    static constexpr float kArrowArm = 0.7f;
    static constexpr float kArrowBar = 0.18f;
    static constexpr float kArrowSpacing = 0.7f;

    // The collector under the generators.
    static constexpr float kGeneratorSpacing = 1.7f;
    static constexpr float kGeneratorSpawnHeight = 1.3f;  // spawn point above the collector floor
    static constexpr float kCollectorHead = 3.0f;          // from the top of the collector to the funnel
    static constexpr float kCollectorTail = 4.0f;          // straight part from the funnel to the lip
    static constexpr float kFunnelTan = 0.6f;              // sideways per metre along the funnel walls

    // Removal zones: the final bin after island 5 and the catch-all far below everything.
    static constexpr float kBinDepth = 3.0f;
    static constexpr float kCatchAllMargin = 40.0f;
    static constexpr float kCatchAllBelow = 8.0f;
    static constexpr float kCatchAllThickness = 8.0f;
};

}  // namespace scene
