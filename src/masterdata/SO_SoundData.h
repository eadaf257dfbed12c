#pragma once
#include <optional>
#include <vector>

#include "masterdata/SO_SoundElement.h"

// The music and effect clips. Effect n (1 and up) is the spawn sound of generator n; 10 the button click.
class SO_SoundData {
public:
    std::vector<SO_SoundElement> SoundData_BGM;
    std::vector<SO_SoundElement> SoundData_SE;

    std::optional<SO_SoundElement> Get_SoundData_BGM(int _index) const;
    std::optional<SO_SoundElement> Get_SoundData_SE(int _index) const;
    // The effect whose index is drawn uniformly from _min to _max, both included.
    std::optional<SO_SoundElement> Get_SoundData_SE_Random(int _min, int _max) const;
};
