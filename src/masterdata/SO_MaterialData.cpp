/*
 * Picks a ball's material from its design and 0-based generator position. GetMaterial_Ball settles
 * the special positions first, then takes the design's array from Design and a bounds-checked
 * entry from EntryAt. An empty entry or an unknown design ends in design 0's array, where the
 * position is checked again.
 */
#include "masterdata/SO_MaterialData.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "masterdata/MasterDataError.h"

namespace {

const MaterialRef& EntryAt(const std::vector<MaterialRef>& entries, int design, int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= entries.size())
        throw MasterDataError("material position outside the catalogue --- mainType:" + std::to_string(design) +
                              " / generator:" + std::to_string(position));
    return entries[static_cast<std::size_t>(position)];
}

}  // namespace

std::vector<MaterialRef>* SO_MaterialData::Design(int design) {
    // The object is non-const in this overload, so the cast only undoes as_const and one switch
    // serves both overloads.
    return const_cast<std::vector<MaterialRef>*>(std::as_const(*this).Design(design));
}

const std::vector<MaterialRef>* SO_MaterialData::Design(int design) const {
    switch (design) {
        case 0: return &materialDatas_0;
        case 1: return &materialDatas_1;
        case 2: return &materialDatas_2;
        case 3: return &materialDatas_3;
        case 4: return &materialDatas_4;
        case 5: return &materialDatas_5;
        case 6: return &materialDatas_6;
        case 7: return &materialDatas_7;
        default: return nullptr;
    }
}

MaterialRef SO_MaterialData::GetMaterial_Ball(int _mainType, int _generatorIndex) const {
    // Tested before the design, so position 50 gives the special material even for an unknown
    // design.
    if (_generatorIndex >= kSpecialPosition) return SPballMaterial;
    if (const auto* entries = Design(_mainType)) {
        const MaterialRef& entry = EntryAt(*entries, _mainType, _generatorIndex);
        if (!entry.Empty()) return entry;
    }
    engine::Log::Error("call material data is NONE.... --- mainType:" + std::to_string(_mainType) +
                       " / generator:" + std::to_string(_generatorIndex));
    // Design 0's entry is returned even if it is empty as well.
    return EntryAt(materialDatas_0, 0, _generatorIndex);
}
