#pragma once
// For the drawing tests: a window on the off-screen video driver (EGL, no display) and a folder for the
// pictures they write.
#include <filesystem>
#include <string>

#include "engine/app/Window.h"

namespace offscreen {

// Opens a window of the given size; null with the reason in `error` when it fails. The caller keeps it open
// to the end of the process: closing the context unloads Mesa's driver, whose few remaining allocations the
// leak checker then reports as ours.
inline engine::Window* OpenWindow(int width, int height, std::string* error) {
    engine::Window::Options options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    return engine::Window::Open(options, error).release();
}

// `name` in the temporary folder `folder`, made when missing.
inline std::string OutPath(const std::string& folder, const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

}  // namespace offscreen
