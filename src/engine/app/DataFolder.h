#pragma once
#include <filesystem>

namespace engine {

// The folder of the files the game ships with (its tables): "data" beside the executable, or the folder
// that the environment variable BALLISLES_DATA_DIR names.
class DataFolder {
public:
    static constexpr const char* kEnvironmentVariable = "BALLISLES_DATA_DIR";
    static constexpr const char* kBesideExecutable = "data";

    static std::filesystem::path Path();
};

}  // namespace engine
