#pragma once
#include <tuple>

#include "masterdata/CsvField.h"

// One line of the shipped material file: the colour of a ball design's material for one generator (1-based),
// or, with isSpecial, the special-ball material.
struct MaterialEntry {
    int design = 0;
    int generator = 0;
    bool isSpecial = false;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static constexpr auto Fields() {
        using R = MaterialEntry;
        return std::tuple{Field("design", &R::design), Field("generator", &R::generator),
                          Field("isSpecial", &R::isSpecial), Field("r", &R::r), Field("g", &R::g),
                          Field("b", &R::b)};
    }
};
