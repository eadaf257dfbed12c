#pragma once

// The upgradable parameters of a generator (BallTime, BallValue, BallCTR) and of an island (the rest).
enum class EnhanceContentsType : int {
    BallTime = 0,
    BallValue = 1,
    Obejct = 2,  // the island's stage gimmick
    Gate = 3,
    BallCTR = 4,  // special-ball chance
    GateCount = 5,
    Spike = 6,
};
