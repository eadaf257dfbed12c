#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seeded random source of the game.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Whole number from the first bound (inclusive) to the second (exclusive), in either order:
    // Range(0, -180) gives -179..0. An empty range logs an error and gives the first bound.
    static int Range(int first, int second);
    // Float between the bounds, both included.
    static float Range(float first, float second);
    // Float in [0, 1], both included.
    static float Value();

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
