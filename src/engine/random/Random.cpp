/*
 * Draws numbers from one shared 64-bit Mersenne Twister, created on first use with a fixed seed,
 * so each draw depends on the seed and the draws before it.
 */
#include "engine/random/Random.h"

#include "engine/log/Log.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(0x5EEDu);
    return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int first, int second) {
    if (first == second) {
        Log::Error("Random.Range: empty range");
        return first;
    }
    // Exclusive end: (first, second] when first is larger, [first, second) otherwise.
    const std::int64_t lo = first < second ? first : std::int64_t(second) + 1;
    // For Range(0, -180) lo is -179 and hi is 0. The 64-bit bounds keep the added or subtracted 1
    // from overflowing.
    const std::int64_t hi = first < second ? std::int64_t(second) - 1 : first;
    std::uniform_int_distribution<std::int64_t> d(lo, hi);
    return static_cast<int>(d(Engine()));
}

float Random::Value() {
    // 2^24 + 1 equally spaced steps, both ends reachable.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> d(0, steps);
    return static_cast<float>(d(Engine())) / static_cast<float>(steps);
}

float Random::Range(float first, float second) {
    const float t = Value();
    // The formula below could round to just beside second.
    if (t >= 1.0f) return second;
    return first + (second - first) * t;
}

}  // namespace engine
