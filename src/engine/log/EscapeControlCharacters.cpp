/*
 * Copies text byte by byte, replacing backslashes and ASCII control characters with printable
 * escapes.
 */
#include "engine/log/EscapeControlCharacters.h"

namespace engine {

std::string EscapeControlCharacters(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would compare below 0x20; unsigned, they pass
        // through and UTF-8 stays intact.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            // High half first: 0x1B becomes "\x1B".
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
