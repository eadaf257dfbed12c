/*
 * Finds a ball design by its Index value, not its position, and copies the first match out of the
 * array.
 */
#include "masterdata/SO_DesignShopData.h"

#include <string>

#include "engine/log/Log.h"

std::optional<DesignShopData> SO_DesignShopData::GetShopData_Ball(int _index) const {
    for (const DesignShopData& row : ShopDatas_Ball)
        if (row.Index == _index) return row;
    engine::Log::Error("DesignShopData(Ball) is NONE.... --index:" + std::to_string(_index));
    return std::nullopt;
}
