#pragma once
#include <string>

namespace engine {

// What keeps a store from working, as the player is told: the reason in plain words and the file.
struct StoreProblem {
    std::string reason;  // "the disk is full"; empty: no problem
    std::string file;    // the store's file; empty when it has none

    bool empty() const { return reason.empty(); }
    // "the disk is full (/…/store.sqlite)"
    std::string Text() const { return file.empty() ? reason : reason + " (" + file + ")"; }
    bool operator==(const StoreProblem&) const = default;
};

}  // namespace engine
