#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

namespace brenk::tools {

// The bundled sample catalogue: the first folder "data/sample" found beside the program or in
// one of its parent folders (the build tree lies inside the source tree), else "data/sample"
// relative to the working folder.
std::string DefaultDataFolder();

// The path made absolute against the working folder and lexically normal, without a trailing
// separator, so that "sample", "./sample/" and its absolute form name one folder the same way.
std::string AbsoluteNormalPath(const std::string& path);

// The folder given to --data, or the bundled sample when none was given, as AbsoluteNormalPath
// makes it. Relative paths would reach the add-on's paths as they are, where "." has no folder
// to take and a saved project's library paths would not match the same folder named otherwise.
std::string ResolveDataFolder(const std::string& given);

// Each path given, made as AbsoluteNormalPath makes it; those not given stay so.
void MakeAbsoluteNormal(std::initializer_list<std::optional<std::string>*> paths);

// The folder of the running program (of /proc/self/exe), or empty when it cannot be read.
std::filesystem::path ProgramFolder();

}  // namespace brenk::tools
