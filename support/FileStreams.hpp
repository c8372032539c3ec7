#pragma once

#include <fstream>
#include <string>

namespace valkor {

// Opens a file for reading in binary mode (bytes unchanged). A file that cannot be opened gives a
// stream that is not open; only a path that is not valid UTF-8 throws (utf8::exception).
std::ifstream OpenInputFile(const std::string& path);

// Opens a file for writing in binary mode, creating or truncating it. Same failure rule.
std::ofstream OpenOutputFile(const std::string& path);

}  // namespace valkor
