#pragma once
#include <functional>

// Hands a reward action to the reward gate, which runs it at its next step. Without a gate in the scene
// nothing runs (an error line says so).
void RequestReward(std::function<void()> action);
