#pragma once
#include <string_view>

#include "engine/store/StoreProblem.h"
#include "engine/store/StoreRead.h"

namespace engine {

// A persistent store of text values under text keys. Safe to call from several threads.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The value under the key, Missing when there is none, Failed (logged) when the store could not be
    // read: callers must not take a failed read for a missing value.
    virtual StoreRead Read(std::string_view key) = 0;
    // Replaces the value under the key, whole or not at all. True once it has landed; false (logged) when
    // the write failed, and the old value, if any, is still in place.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // False (logged) when the delete failed; deleting a missing key succeeds.
    virtual bool DeleteKey(std::string_view key) = 0;
    // What kept the last operation from working; empty after one that worked, or when the store cannot say.
    virtual StoreProblem Problem() const { return {}; }
};

}  // namespace engine
