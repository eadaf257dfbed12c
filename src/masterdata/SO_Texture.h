#pragma once
#include <vector>

#include "masterdata/AssetRef.h"
#include "masterdata/IconData.h"

// Icons by skin. Read by nothing in the game.
class SO_Texture {
public:
    std::vector<IconData> iconDatas_ball;
    std::vector<IconData> iconDatas_stage;
    std::vector<IconData> iconDatas_gate;

    // The sprite of the first row matching both keys; none logs and gives an empty image.
    ImageRef GetIcon_Ball(int _index, int _skinIndex) const;
    ImageRef GetIcon_Stage(int _index, int _skinIndex) const;
    ImageRef GetIcon_Gate(int _index, int _skinIndex) const;
};
