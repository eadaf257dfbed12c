#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One line of the shipped material file: the colour and look of a ball design's material for one generator
// (1-based), or, with isSpecial, the special-ball material.
struct MaterialEntry {
    int design = 0;
    int generator = 0;
    bool isSpecial = false;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // The design's look: the stripe colour and count, metal and glow (see MaterialRef).
    float r2 = 1.0f;
    float g2 = 1.0f;
    float b2 = 1.0f;
    float stripes = 0.0f;
    float metal = 0.0f;
    float glow = 0.0f;

    static constexpr auto Fields() {
        using R = MaterialEntry;
        return std::tuple{Field("design", &R::design), Field("generator", &R::generator),
                          Field("isSpecial", &R::isSpecial), Field("r", &R::r), Field("g", &R::g),
                          Field("b", &R::b), Field("r2", &R::r2), Field("g2", &R::g2), Field("b2", &R::b2),
                          Field("stripes", &R::stripes), Field("metal", &R::metal), Field("glow", &R::glow)};
    }
};
