#pragma once
#include <stdexcept>
#include <string>

// CSV text that the reader cannot turn into records.
class CsvError : public std::runtime_error {
public:
    explicit CsvError(const std::string& what) : std::runtime_error(what) {}
};
