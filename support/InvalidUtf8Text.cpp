/*
 * Describes malformed UTF-8 by reading the file again and locating its first bad sequence, or
 * names the file alone when no place can be given.
 */
#include "support/InvalidUtf8Text.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "support/FileStreams.hpp"

namespace valkor {

std::string InvalidUtf8Message(const std::string& path) {
    const std::string whole = "Invalid UTF-8 in " + path;
    std::string bytes;
    try {
        bytes = ReadRegularFile(path);
    } catch (const std::exception&) {
        return whole;
    }
    // A file the parser read as UTF-16 or UTF-32 has no UTF-8 lines to point at.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.find('\0') < std::min<std::size_t>(bytes.size(), 4)) {
        return whole;
    }
    const auto bad = utf8::find_invalid(bytes.begin(), bytes.end());
    if (bad == bytes.end()) {
        return whole;
    }
    // The reverse search finds the last newline before the bad byte; base() then points just after
    // it, or at the start of the text.
    const auto lineStart = std::find(std::make_reverse_iterator(bad), bytes.rend(), '\n').base();
    // Continuation bytes are skipped: after 61 C3 A9 two characters are counted, giving column 3.
    const auto characters = std::count_if(lineStart, bad, [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    });
    return whole + " at line " + std::to_string(std::count(bytes.begin(), bad, '\n') + 1) +
           ", column " + std::to_string(characters + 1);
}

}  // namespace valkor
