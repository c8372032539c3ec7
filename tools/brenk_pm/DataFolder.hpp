#pragma once

#include <string>

namespace brenk::tools {

// The bundled sample catalogue: the first folder "data/sample" found beside the program or in
// one of its parent folders (the build tree lies inside the source tree), else "data/sample"
// relative to the working folder.
std::string DefaultDataFolder();

}  // namespace brenk::tools
