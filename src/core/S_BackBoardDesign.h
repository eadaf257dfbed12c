#pragma once
#include <cstdint>

// Reserved save record; its list is never filled.
struct S_BackBoardDesign {
    std::int32_t index = 0;
    bool isGet = false;
};
