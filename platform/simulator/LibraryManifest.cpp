#include "platform/simulator/LibraryManifest.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string_view>

#include "platform/host/HostLimits.hpp"
#include "platform/simulator/JsonReading.hpp"
#include "platform/simulator/ParameterLists.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

// Only an absent key gives 0; one that is present with null or a text is refused.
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
    // The order of the tests matters: on a const json, operator[] needs the key to exist, and get
    // needs the value to be a string.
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
    // Shown as JSON writes it: a U+0000 would end the message right there.
    std::string shown;
    for (const char c : file) {
        shown += c == '\0' ? std::string("\\u0000") : std::string(1, c);
    }
    const std::string what = "library part \"" + shown + "\"";
    try {
        part.file = GS::UniString(file);
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error(what + ": " + error.what());
    }
    // A U+0000 would end the name early in the host's fixed field.
    static_assert(LongestNameUnits == 255 && LibraryPartIdChars - 1 == 127);
    if (part.file.GetLength() > LongestNameUnits ||
        file.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
        throw std::runtime_error(what +
                                 ": the file name must be at most 255 UTF-16 units, without '/', "
                                 "'\\' or U+0000");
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
    // Empty and blank texts give no value, and so does one that starts with '['. Once a '{' is
    // seen, faults throw instead.
    if (first == std::string_view::npos || text[first] != '{') {
        return std::nullopt;
    }
    json manifest;
    try {
        manifest = ParseJsonText(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("library manifest: ") + error.what());
    }
    if (!manifest.contains("parts") || !manifest["parts"].is_array()) {
        throw std::runtime_error("library manifest: \"parts\" must be a list");
    }
    std::vector<LibraryPart> parts;
    std::set<std::u16string> files;
    for (const json& entry : manifest["parts"]) {
        LibraryPart part = LibraryPartFromJson(entry);
        // Names are compared unit by unit, so "A.gsm" and "a.gsm" count as two files.
        if (!files.insert(part.file.Units()).second) {
            throw std::runtime_error("library manifest: the file \"" + part.file.ToUtf8() +
                                     "\" is listed twice");
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

namespace {

std::string ManifestText(const std::filesystem::path& file) {
    // Not a stream: a stream's making writes the process's one locale count, which hosts on
    // several threads would take turns at.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"),
                                                                 &std::fclose);
    std::string text;
    char buffer[8192];
    std::size_t read = 0;
    while (stream && (read = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) {
        text.append(buffer, read);
    }
    if (!stream || std::ferror(stream.get()) != 0) {
        throw std::runtime_error("library file " + file.string() + ": cannot be read");
    }
    return text;
}

std::optional<std::vector<LibraryPart>> ParseManifestOf(const std::filesystem::path& file,
                                                        std::string_view text) {
    try {
        return ParseLibraryManifest(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

// Files a cache keeps at most (a host adds one or two), and the largest file it keeps: a real
// library container runs to hundreds of megabytes, which each host would otherwise hold a copy of.
constexpr std::size_t kCachedManifests = 16;
constexpr std::size_t kLargestCachedFile = std::size_t{1} << 20;

}  // namespace

std::optional<std::vector<LibraryPart>> ReadLibraryManifest(const std::filesystem::path& file) {
    return ParseManifestOf(file, ManifestText(file));
}

std::optional<std::vector<LibraryPart>> LibraryManifestCache::Read(
    const std::filesystem::path& file) {
    std::string text = ManifestText(file);
    if (text.size() > kLargestCachedFile) {
        manifests.erase(file);
        return ParseManifestOf(file, text);
    }
    auto found = manifests.find(file);
    if (found == manifests.end() || found->second.text != text) {
        if (found == manifests.end() && manifests.size() >= kCachedManifests) {
            manifests.clear();
        }
        Manifest manifest;
        try {
            manifest.parts = ParseManifestOf(file, text);
        } catch (const std::runtime_error& error) {
            manifest.fault = error.what();
        }
        manifest.text = std::move(text);
        found = manifests.insert_or_assign(file, std::move(manifest)).first;
    }
    if (found->second.fault) {
        throw std::runtime_error(*found->second.fault);
    }
    return found->second.parts;
}

}  // namespace platform
