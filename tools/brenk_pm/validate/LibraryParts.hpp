#pragma once

#include <string>
#include <unordered_set>

#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

inline constexpr char kLibraryFileName[] = "Brenk_2014.lib";

// The library part files of the folder's library manifest, as the simulated host finds them
// (exact file names).
class LibraryParts {
public:
    // Reads `folder`/Brenk_2014.lib. A library that is missing, no manifest or broken leaves the
    // parts unknown, with the reason in Fault().
    explicit LibraryParts(const std::string& folder);

    bool Known() const { return fault.empty(); }
    const std::string& Fault() const { return fault; }
    // Whether the manifest lists the file (UTF-16 name with its extension).
    bool Holds(const std::u16string& file) const { return files.count(file) != 0; }

private:
    std::unordered_set<std::u16string> files;
    std::string fault;
};

}  // namespace brenk::validate
