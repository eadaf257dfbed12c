#pragma once
#include <string>
#include <tuple>

#include "masterdata/AssetRef.h"
#include "masterdata/CsvField.h"

// One music or effect clip with its own volume factor.
struct SO_SoundElement {
    int index = 0;
    std::string memo;
    ClipRef clip;
    float Volume = 1.0f;

    static constexpr auto Fields() {
        using R = SO_SoundElement;
        return std::tuple{Field("index", &R::index), Field("memo", &R::memo), Field("clip", &R::clip),
                          Field("Volume", &R::Volume)};
    }
};
