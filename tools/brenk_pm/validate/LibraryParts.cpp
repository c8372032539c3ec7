/*
 * Reads the part file names from the folder's library manifest once, at construction. Either the
 * set of names is filled or `fault` gets a reason, and Known() tells the two apart by whether
 * `fault` is empty.
 */
#include "tools/brenk_pm/validate/LibraryParts.hpp"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/simulator/LibraryManifest.hpp"

namespace brenk::validate {

LibraryParts::LibraryParts(const std::string& folder) {
    const std::filesystem::path path = std::filesystem::path(folder) / kLibraryFileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        fault = "the library file is missing";
        return;
    }
    try {
        const auto parts = platform::ReadLibraryManifest(path);
        if (!parts) {
            fault = "the library file holds no manifest of its parts";
            return;
        }
        for (const platform::LibraryPart& part : *parts) {
            files.insert(part.file.Units());
        }
    } catch (const std::exception& broken) {
        // What the manifest reader throws becomes the reason, so a broken library does not stop
        // the caller.
        fault = broken.what();
    }
}

}  // namespace brenk::validate
