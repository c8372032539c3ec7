#include "platform/simulator/LibraryManifest.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/simulator/ParameterLists.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

double OptionalNumber(const json& entry, const char* key, const std::string& part) {
    if (!entry.contains(key)) {
        return 0.0;
    }
    if (!entry[key].is_number()) {
        throw std::runtime_error(part + ": \"" + key + "\" must be a number");
    }
    return entry[key].get<double>();
}

std::string RequiredText(const json& entry, const char* key, const std::string& part) {
    if (!entry.contains(key) || !entry[key].is_string() || entry[key].get<std::string>().empty()) {
        throw std::runtime_error(part + ": \"" + key + "\" must be a non-empty text");
    }
    return entry[key].get<std::string>();
}

}  // namespace

json LibraryPartToJson(const LibraryPart& part) {
    return {{"file", part.file.ToUtf8()},
            {"id", part.uniqueId},
            {"a", part.a},
            {"b", part.b},
            {"parameters", ParametersToJson(part.parameters)}};
}

LibraryPart LibraryPartFromJson(const json& entry) {
    if (!entry.is_object()) {
        throw std::runtime_error("library part: expected an object");
    }
    LibraryPart part;
    std::string file = RequiredText(entry, "file", "library part");
    const std::string what = "library part \"" + file + "\"";
    try {
        part.file = GS::UniString(file);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(what + ": " + error.what());
    }
    if (part.file.GetLength() >= NameFieldUnits || file.find_first_of("/\\") != std::string::npos) {
        throw std::runtime_error(
            what + ": the file name must be at most 255 UTF-16 units, without '/' or '\\'");
    }
    part.uniqueId = RequiredText(entry, "id", what);
    if (part.uniqueId.size() >= LibraryPartIdChars ||
        !std::all_of(part.uniqueId.begin(), part.uniqueId.end(),
                     [](char c) { return c >= 0x20 && c < 0x7F; })) {
        throw std::runtime_error(what + ": the id must be at most 127 printable ASCII characters");
    }
    part.a = OptionalNumber(entry, "a", what);
    part.b = OptionalNumber(entry, "b", what);
    if (entry.contains("parameters")) {
        try {
            part.parameters = ParametersFromJson(entry["parameters"]);
        } catch (const std::exception& error) {
            throw std::runtime_error(what + ": " + error.what());
        }
    }
    return part;
}

std::optional<std::vector<LibraryPart>> ParseLibraryManifest(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || text[first] != '{') {
        return std::nullopt;
    }
    json manifest = json::parse(text, nullptr, false);
    if (manifest.is_discarded()) {
        throw std::runtime_error("library manifest: not well-formed JSON");
    }
    if (!manifest.contains("parts") || !manifest["parts"].is_array()) {
        throw std::runtime_error("library manifest: \"parts\" must be a list");
    }
    std::vector<LibraryPart> parts;
    std::set<std::u16string> files;
    for (const json& entry : manifest["parts"]) {
        LibraryPart part = LibraryPartFromJson(entry);
        if (!files.insert(part.file.Units()).second) {
            throw std::runtime_error("library manifest: the file \"" + part.file.ToUtf8() +
                                     "\" is listed twice");
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

std::optional<std::vector<LibraryPart>> ReadLibraryManifest(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("library file " + file.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return ParseLibraryManifest(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace platform
