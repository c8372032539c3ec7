#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "icon_rules/IconLimits.hpp"
#include "support/TypeErasedKey.hpp"
#include "ui/ContentIcon.hpp"
#include "ui/IIconOwner.hpp"

namespace valkor::ac::dgx {

// The icon files of one dialog, by name and requested size, loaded once each from the add-on's
// "Icons" folder and kept while the cache lives, so that a refill shows the same icon objects.
// Lookups that give no icon are not kept: a later request tries the file again.
class IconCache {
public:
    static constexpr std::uintmax_t MaxFileSize = valkor::icons::MaxFileSize;

    // `addOnFolder` is the add-on module's folder, UTF-8, without a trailing separator.
    explicit IconCache(std::string addOnFolder);

    // The icon of the catalogue's file name `name` (UTF-8, relative to the "Icons" folder),
    // shrunk to fit `size` (width, height) when one is given. Empty, with one line naming the
    // file on standard error, when the file cannot give an icon: a name that would leave the
    // folder (a ".." component, an absolute path, a drive, a backslash) or is not UTF-8, a file
    // that is missing, no regular file, empty or (through a link) outside the folder ("NOT
    // FOUND: " and the path), of MaxFileSize or more, or whose header makes it too large to
    // show (ContentIcon). None of these is kept: a later request tries the file again.
    std::shared_ptr<IIconOwner> GetContentIcon(const std::string& name,
                                               const std::optional<glm::dvec2>& size = {});

    const std::string& GetFolder() const { return folder; }

private:
    struct Key {
        std::string name;
        valkor::TypeErasedKey size;
    };
    // A key to look up with, copying nothing: refills look up every entry's icon.
    struct KeyView {
        std::string_view name;
        const valkor::TypeErasedKey& size;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const Key& key) const {
            return (*this)(KeyView{key.name, key.size});
        }
        std::size_t operator()(const KeyView& key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView View(const Key& key) { return {key.name, key.size}; }
        static KeyView View(const KeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a).name == View(b).name && View(a).size == View(b).size;
        }
    };

    std::unordered_map<Key, std::shared_ptr<ContentIcon>, KeyHash, KeyEqual> icons;
    std::string folder;
};

}  // namespace valkor::ac::dgx
