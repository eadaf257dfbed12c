#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A persistent store of text values under text keys. Safe to call from several threads.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(std::string_view key) = 0;
    // The value under the key; nullopt when there is none or the read failed (logged).
    virtual std::optional<std::string> GetString(std::string_view key) = 0;
    // Replaces the value under the key, whole or not at all. False (logged) when the write failed.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // False (logged) when the delete failed; deleting a missing key succeeds.
    virtual bool DeleteKey(std::string_view key) = 0;
};

}  // namespace engine
