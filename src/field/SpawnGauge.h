#pragma once
#include <functional>

// A generator's hold on a circle gauge of the indicator pool: the fill of its spawn progress, and giving
// it back (hidden and free for the next request). The indicator pool fills these in when it hands one out.
struct SpawnGauge {
    std::function<void(float)> Set_FillGauge;
    std::function<void()> Return;
};
