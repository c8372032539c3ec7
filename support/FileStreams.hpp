#pragma once

#include <fstream>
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

// The whole content of a regular file. Throws FileNotFoundException with the path when it is no
// regular file or cannot be read, InvalidUtf8Text (a utf8::exception) naming the path when it is
// not valid UTF-8.
std::string ReadRegularFile(const std::string& path);

}  // namespace valkor
