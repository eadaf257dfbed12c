#pragma once
#include <cstdint>

namespace engine {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    float maxDelta = 1.0f / 3.0f;
};

// Frame timing, read by game code; advanced by the frame loop (engine/app/FrameLoop).
class Time {
public:
    static float deltaTime() { return s.delta; }                  // scaled seconds of this frame
    static float unscaledDeltaTime() { return s.unscaledDelta; }  // real seconds of this frame (capped)
    static double time() { return s.time; }                       // scaled seconds since start
    static double unscaledTime() { return s.unscaledTime; }
    static std::int64_t frameCount() { return s.frameCount; }

    static float timeScale() { return s.timeScale; }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0.0f ? 0.0f : scale; }

    static int targetFrameRate() { return s.targetFrameRate; }  // -1: as fast as possible
    static void SetTargetFrameRate(int fps) { s.targetFrameRate = fps; }
    static int vSyncCount() { return s.vSyncCount; }
    static void SetVSyncCount(int count) { s.vSyncCount = count; }

    // Longest unscaled delta a single frame may take (a stall does not become a jump).
    static float maximumDeltaTime() { return s.maxDelta; }
    static void SetMaximumDeltaTime(float seconds) { s.maxDelta = seconds; }

    // Frame loop only.
    static void BeginFrame(float rawUnscaledDelta);
    static void Reset();

private:
    static inline TimeState s{};
};

}  // namespace engine
