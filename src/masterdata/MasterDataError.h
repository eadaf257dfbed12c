#pragma once
#include <stdexcept>
#include <string>

// A master-data lookup that cannot give its result (a missing row, a position outside a catalogue array).
// It ends the operation that asked.
class MasterDataError : public std::runtime_error {
public:
    explicit MasterDataError(const std::string& what) : std::runtime_error(what) {}
};
