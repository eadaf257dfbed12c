#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Breaks plain text into lines of at most `columns` characters (code points), for a display that does not
// wrap by itself: at spaces where it can, a word longer than a line after its last '/' that fits (a path
// breaks between its folders), else at the limit. Breaks already in the text stay.
std::string WrapToColumns(std::string_view text, std::size_t columns);

}  // namespace engine
