#pragma once
#include <optional>
#include <vector>

#include "masterdata/DesignShopData.h"

// The ball designs that the shop sells.
class SO_DesignShopData {
public:
    std::vector<DesignShopData> ShopDatas_Ball;

    // The first design whose Index matches; none logs an error line.
    std::optional<DesignShopData> GetShopData_Ball(int _index) const;
};
