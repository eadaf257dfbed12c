/*
 * Finds sound rows by their index value in the music or effect list, giving a copy of the first
 * match, or nullopt without logging.
 */
#include "masterdata/SO_SoundData.h"

#include <cstdint>

#include "engine/math/Saturate.h"
#include "engine/random/Random.h"

namespace {

std::optional<SO_SoundElement> Find(const std::vector<SO_SoundElement>& rows, int index) {
    for (const SO_SoundElement& row : rows)
        if (row.index == index) return row;
    return std::nullopt;
}

}  // namespace

std::optional<SO_SoundElement> SO_SoundData::Get_SoundData_BGM(int _index) const { return Find(SoundData_BGM, _index); }

std::optional<SO_SoundElement> SO_SoundData::Get_SoundData_SE(int _index) const { return Find(SoundData_SE, _index); }

std::optional<SO_SoundElement> SO_SoundData::Get_SoundData_SE_Random(int _min, int _max) const {
    // Range takes an exclusive upper bound, so 1 to 3 becomes Range(1, 4). The sum is made in 64
    // bits because INT_MAX + 1 would overflow an int.
    const int pick = engine::Random::Range(_min, engine::SaturateInt<int>(std::int64_t{_max} + 1));
    // A drawn number without a row gives nullopt; there is no second draw.
    return Find(SoundData_SE, pick);
}
