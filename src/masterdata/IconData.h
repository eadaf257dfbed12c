#pragma once
#include "masterdata/AssetRef.h"

// One icon of a skin.
struct IconData {
    int skinIndex = 0;
    int index = 0;
    ImageRef sprite;
};
