/*
 * Holds the values in a map behind one mutex, which each access takes, the write count included.
 * Reading an absent key gives Missing, so it stays distinct from a key stored with an empty value.
 */
#pragma once
// An in-memory key-value store for the play-field scenes; it counts the writes asked of it.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"

namespace fieldkit {

class MemoryStore final : public engine::KeyValueStore {
public:
    engine::StoreRead Read(std::string_view key) override {
        std::lock_guard lock(mutex_);
        auto it = values_.find(std::string(key));
        if (it == values_.end()) return engine::StoreRead::Missing();
        return engine::StoreRead::Found(it->second);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        std::lock_guard lock(mutex_);
        values_[std::string(key)] = std::string(value);
        // Counts calls, not changes: storing the same value again adds one, while DeleteKey adds
        // nothing.
        ++writes_;
        return true;
    }
    bool DeleteKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        // Erasing an absent key is harmless and still reports success.
        values_.erase(std::string(key));
        return true;
    }
    int Writes() {
        std::lock_guard lock(mutex_);
        return writes_;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::string> values_;
    int writes_ = 0;
};

}  // namespace fieldkit
