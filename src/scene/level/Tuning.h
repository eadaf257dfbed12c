#pragma once
#include <array>
#include <cstdint>

#include "field/MiniIslandBonusType.h"

namespace scene {

// Behaviour values the scene sets on the components (the rest keep their class defaults). LEVEL.md gives
// the reasons.
struct Tuning {
    // Island 1: platforms and rotor; the phase runs at v(L) radians per second.
    static constexpr float kIsland1InitialSpeed = 1.2f;
    static constexpr float kIsland1MaxSpeed = 2.2f;
    static constexpr float kIsland1LevelUpRate = 0.9f;
    static constexpr float kIsland1MoveDeltaY = 0.5f;  // platforms travel 2 x this

    // Island 2: the turning cross, degrees per second.
    static constexpr float kIsland2InitialSpeed = 40.0f;
    static constexpr float kIsland2MaxSpeed = 90.0f;
    static constexpr float kIsland2LevelUpRate = 0.9f;

    // Island 3: the wait between wall/stage/slider cycles, seconds.
    static constexpr float kIsland3WaitInitial = 8.0f;
    static constexpr float kIsland3WaitLvMax = 1.0f;
    static constexpr float kIsland3LevelUpRate = 0.85f;
    static constexpr float kIsland3StageRise = 1.0f;
    static constexpr float kIsland3WallRise = 1.4f;
    static constexpr float kIsland3SliderTravel = 2.4f;

    // Islands 4 and 5: the force areas' strength and speed cap follow v(L), in metres per second.
    static constexpr float kIsland4InitialSpeed = 5.0f;
    static constexpr float kIsland4MaxSpeed = 9.0f;
    static constexpr float kIsland4LevelUpRate = 0.88f;
    static constexpr float kIsland5InitialSpeed = 4.0f;
    static constexpr float kIsland5MaxSpeed = 8.0f;
    static constexpr float kIsland5LevelUpRate = 0.88f;
    // Push per physics step at speed rate 1 (an impulse on a ball of mass 1).
    static constexpr float kIsland4Push = 0.06f;
    static constexpr float kIsland5Push = 0.05f;
    // Prepared animations of islands 4 and 5 (seconds per turn or per sweep).
    static constexpr float kIsland4RollerTurn = 3.0f;
    static constexpr float kIsland4ShuttleSweep = 2.2f;
    static constexpr float kIsland5WheelTurn = 6.0f;
    static constexpr float kIsland5PendulumSwing = 1.8f;
    static constexpr float kIsland5PendulumAngle = 55.0f;

    // Boosters started from the header: rates and running times (seconds of game time).
    static constexpr float kBoostGenerateRate = 2.0f;
    static constexpr int kBoostGenerateSeconds = 120;
    static constexpr float kBoostValueRate = 2.0f;
    static constexpr int kBoostValueSeconds = 120;
    static constexpr float kBoostSizeRate = 1.3f;
    static constexpr int kBoostSizeSeconds = 90;

    // The interstitial gate's cooldown (seconds of game time).
    static constexpr int kInterstitialSeconds = 180;

    // The mini-island beside each island (index = island index): its bonus and cooldown in seconds of game
    // time. A new game's first one is ready at once; gems come every 8 minutes from island 2 (open at about
    // 9 minutes) and every 12 from island 4.
    struct MiniIsland {
        MiniIslandBonusType kind;
        float cooltime;
    };
    static constexpr std::array<MiniIsland, 5> kMiniIslands{{
        {MiniIslandBonusType::Coin, 240.0f},
        {MiniIslandBonusType::Gem, 480.0f},
        {MiniIslandBonusType::Buff_GateRate, 600.0f},
        {MiniIslandBonusType::Gem, 720.0f},
        {MiniIslandBonusType::Coin, 600.0f},
    }};
    // The bonus draws: coins in units of the largest ball value (with a spread of +-25 %), gems 7 to 14 plus
    // twice the highest open generator, and the gate-rate buff's size (percent points) and length (seconds).
    static constexpr float kBonusCoinRate = 300.0f;
    static constexpr float kBonusCoinSpread = 0.25f;
    static constexpr int kBonusGemMin = 7;
    static constexpr int kBonusGemMax = 15;
    static constexpr std::array<int, 3> kBuffRates{20, 30, 50};
    static constexpr std::array<int, 3> kBuffSeconds{60, 90, 120};

    // Camera: a portrait view looking down the cascade; zoom is the lens field of view in degrees.
    static constexpr float kCameraPitch = 55.0f;
    static constexpr float kCameraDistance = 31.0f;
    static constexpr float kZoomBase = 50.0f;
    static constexpr float kZoomMin = 30.0f;
    static constexpr float kZoomMax = 62.0f;
    static constexpr float kCameraDamping = 0.12f;
    static constexpr float kCameraMoveSpeed = 0.06f;  // world units per pixel of drag, before the 0.2 factor
    // Locked on an island or generator (the enhancement menu's sheet covers the lower half of the screen):
    // the rig stands this far from its target, and the target sits this fraction of the half screen height
    // above the middle of the view.
    static constexpr float kCameraLockDistance = 58.0f;
    static constexpr float kCameraLockRise = 0.36f;

    // Offline earnings: coins per hour away = best ball value x rate, for at most this many hours. A ball
    // pays 15 x its value at every gate it passes, so online income runs at some 300 (start) to 100 000
    // (one hour on) best ball values a minute; at 20 an hour away would pay a fraction of a second of play.
    static constexpr std::int32_t kOfflineBaseRate = 20000;
    static constexpr std::int32_t kOfflineMaxHour = 5;

    // Special offers: charging 1 to 1.25 x the duration (seconds of game time), then a generator offer (ball
    // value x the best ball value, spawn interval in seconds) or a gate offer (rate, 1 = 100 %), each running
    // for a drawn life time in seconds (which is also the offer generator's special-ball chance in percent).
    static constexpr std::int32_t kOfferDuration = 180;
    static constexpr std::array<float, 3> kOfferBallValueRates{1.0f, 1.5f, 2.0f};
    static constexpr std::array<float, 3> kOfferGenerateDurations{1.0f, 1.5f, 2.0f};
    static constexpr std::array<float, 3> kOfferGateRates{2.0f, 3.0f, 5.0f};
    static constexpr std::array<std::int32_t, 3> kOfferLifeTimes{30, 45, 60};

    // Field objects.
    static constexpr float kBumperKnock = 2.0f;
    static constexpr float kBumperAnimSize = 1.25f;
    static constexpr float kBumperAnimDuration = 0.08f;
    static constexpr float kPadSpeedRate = 1.5f;

    // Sound: the volumes (percent) until the settings record is read, and the field's music row.
    static constexpr int kVolumeBGM = 50;
    static constexpr int kVolumeSound = 50;
    static constexpr int kFieldMusic = 0;

    // Day cycle: minutes of each phase within the hour, the check interval and the length of a change
    // (seconds of game time); the sun by day.
    static constexpr int kDayMinutes = 30;
    static constexpr int kSunsetMinutes = 10;
    static constexpr int kNightMinutes = 20;
    static constexpr int kDayCheckSeconds = 15;
    static constexpr float kDayChangeSeconds = 3.0f;
    static constexpr float kSunIntensity = 1.05f;
    // Island lamps: height of the post, reach of the light, its strength at sunset and night, and its fade.
    static constexpr float kLampHeight = 3.4f;
    static constexpr float kLampRange = 9.0f;
    static constexpr float kLampSunsetIntensity = 0.9f;
    static constexpr float kLampNightIntensity = 1.5f;
    static constexpr float kLampFadeSeconds = 3.0f;
};

}  // namespace scene
