#pragma once
#include <vector>

#include "masterdata/MaterialRef.h"

// Ball materials: one array per ball design 0 to 7, entry n for the generator with index n + 1, and the
// material of every generator at position 50 or more.
class SO_MaterialData {
public:
    static constexpr int kDesignCount = 8;
    static constexpr int kSpecialPosition = 50;

    std::vector<MaterialRef> materialDatas_0;
    std::vector<MaterialRef> materialDatas_1;
    std::vector<MaterialRef> materialDatas_2;
    std::vector<MaterialRef> materialDatas_3;
    std::vector<MaterialRef> materialDatas_4;
    std::vector<MaterialRef> materialDatas_5;
    std::vector<MaterialRef> materialDatas_6;
    std::vector<MaterialRef> materialDatas_7;
    MaterialRef SPballMaterial;

    // The material of a design for a 0-based generator position. An empty entry (or an unknown design) logs
    // and falls back to design 0's entry. A position below 50 outside the array throws MasterDataError.
    MaterialRef GetMaterial_Ball(int _mainType, int _generatorIndex) const;

    // The array of a design 0 to 7; nullptr for any other.
    std::vector<MaterialRef>* Design(int design);
    const std::vector<MaterialRef>* Design(int design) const;
};
