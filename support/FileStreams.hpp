#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace valkor {

// Opens a file for reading in binary mode (bytes unchanged). A file that cannot be opened gives a
// stream that is not open; only a path that is not valid UTF-8 throws (utf8::exception).
std::ifstream OpenInputFile(const std::string& path);

// Opens a file for writing in binary mode, creating or truncating it. Same failure rule.
std::ofstream OpenOutputFile(const std::string& path);

// Whether the path names a regular file (after following links); a folder, a device or a missing
// entry is none. Only a path that is not valid UTF-8 throws (utf8::exception).
bool IsRegularFile(const std::string& path);

// What keeps the path from being read as a file: "File not found: " and the path when nothing is
// there, "not a regular file: " and the path for a folder, a FIFO, a device or a link to one;
// nothing for a regular file. Only a path that is not valid UTF-8 throws (utf8::exception).
std::optional<std::string> RegularFileFault(const std::string& path);

// The most a data file may hold: past it, reading it whole would only end in a failed allocation.
inline constexpr std::uintmax_t kLargestDataFile = std::uintmax_t{1} << 30;

// The whole content of a regular file. Throws FileNotFoundException with the path when it is
// missing or cannot be read; ValkorException "not a regular file: " and the path when it is a
// folder, a FIFO, a device or a link to one (none of them is opened), or "too large to read: "
// with the path and its size when it holds more than kLargestDataFile bytes; InvalidUtf8Text (a
// utf8::exception) naming the path when it is not valid UTF-8.
std::string ReadRegularFile(const std::string& path);

}  // namespace valkor
