#pragma once
// TEMPORARY until the reward gate is on main: runs the action at the next update stage.
#include <functional>
#include <utility>

#include "engine/task/Task.h"

inline engine::Task<> RequestRewardRoutine(std::function<void()> action) {
    co_await engine::NextUpdate();
    action();
}

inline void RequestReward(std::function<void()> action) { RequestRewardRoutine(std::move(action)); }
