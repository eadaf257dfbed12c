#pragma once
#include <optional>
#include <string>

namespace engine {

// What a read of one key found: its value, no value, or a store that could not be read (busy, an I/O
// error, out of memory, a failed statement). A failed read says nothing about whether a value exists.
struct StoreRead {
    enum class Status { Found, Missing, Failed };

    Status status = Status::Missing;
    std::string value;  // Found: the value
    std::string error;  // Failed: what went wrong

    static StoreRead Found(std::string value) { return {Status::Found, std::move(value), {}}; }
    static StoreRead Missing() { return {Status::Missing, {}, {}}; }
    static StoreRead Failed(std::string error) { return {Status::Failed, {}, std::move(error)}; }

    bool found() const { return status == Status::Found; }
    bool failed() const { return status == Status::Failed; }
    // The value when one was found; none when there is none or the read failed.
    std::optional<std::string> Value() const { return found() ? std::optional<std::string>(value) : std::nullopt; }
};

}  // namespace engine
