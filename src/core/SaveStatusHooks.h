#pragma once
#include <functional>

#include "engine/store/StoreProblem.h"

// How the save loader tells the player that the store is not working, through the screens, which are built on
// top of core. The scene fills these in when it builds itself.
class SaveStatusHooks {
public:
    // The start-up load cannot use the store and keeps trying (the opening cover stays up): what is wrong and
    // where; an empty problem once it can.
    static inline std::function<void(const engine::StoreProblem& problem)> LoadProblem;
    // Saves during play do not land, so progress is not being kept: what is wrong and where; an empty
    // problem once a write has landed again.
    static inline std::function<void(const engine::StoreProblem& problem)> SaveProblem;

    static void Reset() { LoadProblem = SaveProblem = nullptr; }
};
