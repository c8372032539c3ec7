/*
 * Finds dialog icons by name and size, and reads them from the add-on's icon folder on a miss. A
 * miss passes checks of the name, the kind of file, its resolved place and its length, in that
 * order, before ContentIcon loads it. An icon enters the map after the last check, so a hit is
 * returned without touching the disk.
 */
#include "ui/IconCache.hpp"

#include <utf8.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string_view>
#include <system_error>
#include <utility>

namespace valkor::ac::dgx {

namespace {

// Whether the name stays inside the folder it is taken from, whatever the host's separator.
bool StaysInFolder(std::string_view name) {
    if (!utf8::is_valid(name.begin(), name.end())) {
        return false;
    }
    if (name.starts_with('/') || name.find('\\') != std::string_view::npos) {
        return false;
    }
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive) {
        return false;
    }
    // Looks at each part between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes because the whole part must be "..". After the last part, start is name.size() + 1,
    // which ends the loop.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// The u8string makes the path read its bytes as UTF-8; a plain string would be taken in the
// platform's narrow encoding.
std::filesystem::path FileSystemPath(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

// Stored keys are hashed through this overload too, so a Key and a KeyView of equal name and size
// hash alike, as the lookup without a copy requires.
std::size_t IconCache::KeyHash::operator()(const KeyView& key) const {
    return valkor::HashCombine(std::hash<std::string_view>{}(key.name), key.size.Hash());
}

IconCache::IconCache(std::string addOnFolder) : folder(std::move(addOnFolder)) {}

std::shared_ptr<IIconOwner> IconCache::GetContentIcon(const std::string& name,
                                                      const std::optional<glm::dvec2>& size) {
    static const valkor::TypeErasedKey naturalSize;
    const std::optional<valkor::TypeErasedKey> fitted =
        size ? std::optional<valkor::TypeErasedKey>(*size) : std::nullopt;
    const valkor::TypeErasedKey& sizeKey = fitted ? *fitted : naturalSize;
    if (const auto found = icons.find(KeyView{name, sizeKey}); found != icons.end()) {
        return found->second;
    }
    const std::string path = folder + "/Icons/" + name;
    if (!StaysInFolder(name)) {
        std::cerr << "NOT FOUND: " << path << std::endl;
        return nullptr;
    }
    // Only regular files are read: a device or a pipe under an icon's name could block the
    // dialog or never end.
    std::error_code error;
    const std::filesystem::path file = FileSystemPath(path);
    // The name alone stays inside; a link on the way may still lead out.
    if (!std::filesystem::is_regular_file(file, error) ||
        !valkor::icons::ResolvesInside(file, FileSystemPath(folder + "/Icons"))) {
        std::cerr << "NOT FOUND: " << path << std::endl;
        return nullptr;
    }
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    // On failure file_size returns the largest value of its type, so the error is tested first.
    if (!error && bytes >= MaxFileSize) {
        std::cerr << "Icon file of 16 MB or more, not read: " << path << std::endl;
        return nullptr;
    }
    auto icon = std::make_shared<ContentIcon>(path, sizeKey);
    if (icon->GetSize() < 1 || icon->GetContent() == nullptr || icon->GetRefusedSize()) {
        return nullptr;
    }
    icons.emplace(Key{name, sizeKey}, icon);
    return icon;
}

}  // namespace valkor::ac::dgx
