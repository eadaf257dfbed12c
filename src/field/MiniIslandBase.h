#pragma once
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

// A mini-island beside the island that shares its index. The island registry starts Init at start-up and
// when the island opens.
class MiniIslandBase : public engine::Component {
public:
    int miniIslandIndex = 0;  // the index of its island

    virtual engine::Task<> Init() { co_return; }
};
