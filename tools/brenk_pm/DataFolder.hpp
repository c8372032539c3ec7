#pragma once

#include <string>

namespace brenk::tools {

// The bundled sample catalogue: the first folder "data/sample" found beside the program or in
// one of its parent folders (the build tree lies inside the source tree), else "data/sample"
// relative to the working folder.
std::string DefaultDataFolder();

// The path made absolute against the working folder and lexically normal, without a trailing
// separator, so that "sample", "./sample/" and its absolute form name one folder the same way.
std::string AbsoluteNormalPath(const std::string& path);

}  // namespace brenk::tools
