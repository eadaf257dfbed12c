#pragma once
#include <string>
#include <string_view>

namespace engine {

// The text with each control character written as an escape ("\n", "\r", "\t", else "\xNN") and each
// backslash doubled: outside text printed as one log line that cannot steer the terminal and reads back
// unambiguously.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace engine
