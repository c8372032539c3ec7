#pragma once

// The simulator's library file: a readable JSON manifest of the library parts it holds.
//
//   {
//     "parts": [
//       { "file": "Kemeny_D20.gsm",
//         "id": "{8A3C0D52-4B1E-4C3F-9E21-6D0B7F1A2C34}-{00000000-0000-0000-0000-000000000000}",
//         "a": 0.2, "b": 0.25,
//         "parameters": [ { "name": "material", "value": "Brick" },
//                         { "name": "height", "value": 1.2 } ] }
//     ]
//   }
//
// "file" (required): the part's file name, 1 to 255 UTF-16 units, no '/' or '\'; unique within
// the manifest. "id" (required): the part's unique identifier, 1 to 127 printable ASCII
// characters. "a", "b": the part's A and B sizes (numbers, 0 when absent). "parameters": the
// part's parameter list (names of 1 to 63 units; values numbers or texts of up to 255 units).
// Other members are ignored.
//
// A library file whose first non-blank character is not '{' is a library without manifest
// (an opaque file whose parts the simulator does not know).

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/LibraryRecords.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

struct LibraryPart {
    std::int32_t index = 0;  // given when the library is in use; 0 in a manifest
    GS::UniString file;
    std::string uniqueId;
    double a = 0.0;
    double b = 0.0;
    std::vector<API_Parameter> parameters;
    IO::Location library;  // the library file it comes from; empty in a manifest
};

// The parts of a manifest text, in file order; no value for a text that is no manifest.
// Throws std::runtime_error for a manifest with a fault, naming the fault.
std::optional<std::vector<LibraryPart>> ParseLibraryManifest(std::string_view text);

// The same for a file; an unreadable file throws std::runtime_error naming it.
std::optional<std::vector<LibraryPart>> ReadLibraryManifest(const std::filesystem::path& file);

// The manifests of library files as last read, so that a host that adds one library again and
// again (reset between runs) parses it once: a file that holds the bytes it held gives the parts
// (or the fault) it gave. Files over a megabyte are read as by ReadLibraryManifest and not kept.
// Read answers as ReadLibraryManifest does.
class LibraryManifestCache {
public:
    std::optional<std::vector<LibraryPart>> Read(const std::filesystem::path& file);

private:
    struct Manifest {
        std::string text;
        std::optional<std::vector<LibraryPart>> parts;
        std::optional<std::string> fault;
    };

    std::map<std::filesystem::path, Manifest> manifests;
};

// One part in the manifest's form ("index" and "library" are the caller's). Reading checks the
// rules above and throws std::runtime_error.
nlohmann::ordered_json LibraryPartToJson(const LibraryPart& part);
LibraryPart LibraryPartFromJson(const nlohmann::ordered_json& entry);

}  // namespace platform
