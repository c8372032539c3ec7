#pragma once

#include <string>
#include <vector>

namespace brenk::generator {

// The simulated library's manifest for the given library parts: JSON with one part per name
// ("parts": file name with ".gsm", identifier, A and B sizes in metres, parameters), the
// format the simulated host reads from a library file.
std::string LibraryManifestText(const std::vector<std::string>& partNames);

}  // namespace brenk::generator
