/*
 * Wraps text by splitting it into UTF-8 code points and measuring lines in those, not in bytes.
 * WrapToColumns gathers code points up to each newline and hands every such line to WrapLine,
 * which appends the broken pieces to the shared output string.
 */
#include "engine/format/TextWrap.h"

#include <vector>

namespace engine {
namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The code points of `text`, each as its bytes.
std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        // Takes one byte whatever it is, so malformed text still advances and loses nothing.
        std::size_t end = i + 1;
        while (end < text.size() && Continues(text[end])) ++end;
        out.push_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

// `columns` must be at least 1, or the loop would make no progress.
void WrapLine(const std::vector<std::string_view>& line, std::size_t columns, std::string& out) {
    std::size_t start = 0;
    while (line.size() - start > columns) {
        // The last space within the line's room, else the last '/' (kept on this line), else the limit.
        std::size_t cut = start + columns, next = cut;
        bool found = false;
        // Starts one past the room, since a space there costs no column: "hello world" at 5 breaks
        // into "hello" and "world".
        for (std::size_t i = start + columns; i > start && !found; --i)
            if (line[i] == " ") {
                for (cut = i; cut > start && line[cut - 1] == " ";) --cut;
                next = i + 1;
                found = true;
            }
        // Starts one lower because the '/' stays and needs a column: "ab/cde" at 4 gives "ab/" and
        // "cde".
        for (std::size_t i = start + columns - 1; i > start && !found; --i)
            if (line[i] == "/") {
                cut = next = i + 1;
                found = true;
            }
        for (std::size_t i = start; i < cut; ++i) out += line[i];
        out += '\n';
        start = next;
        while (start < line.size() && line[start] == " ") ++start;
    }
    for (std::size_t i = start; i < line.size(); ++i) out += line[i];
}

}  // namespace

std::string WrapToColumns(std::string_view text, std::size_t columns) {
    if (columns == 0) return std::string(text);
    std::string out;
    std::vector<std::string_view> line;
    for (std::string_view cp : CodePoints(text)) {
        if (cp == "\n") {
            WrapLine(line, columns, out);
            out += '\n';
            line.clear();
        } else {
            line.push_back(cp);
        }
    }
    // The text after the last newline has no newline to flush it.
    WrapLine(line, columns, out);
    return out;
}

}  // namespace engine
