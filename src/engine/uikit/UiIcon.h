#pragma once

namespace engine {

// The pictures of the UI, all drawn by code (UiIcons).
enum class UiIcon {
    Coin,
    Gem,
    Generator,
    Gate,
    Island,
    BoosterGenerate,  // faster spawning
    BoosterValue,     // more coins per ball
    BoosterSize,      // bigger balls
    DayDial,
    Sun,
    Moon,
    Star,
    StarSlot,  // the place of a star not earned yet: a hollow grey star
    Lock,
    Settings,
    Shop,
    Upgrade,
    Close,
    Plus,
    Minus,
    Video,  // a reward that comes with an ad
    Ball,
    Check,
    GateRateUp,  // the gate-rate buff
    Sound,  // the effects volume: a speaker
    Music,  // the music volume: a note
    Count
};

}  // namespace engine
