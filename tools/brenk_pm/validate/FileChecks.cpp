/*
 * Checks what the catalogue refers to outside its own data: icon files and product websites. Icon
 * names are first gathered from the elements, one entry per distinct name, so a file used by many
 * elements is read and reported once. Each name is then turned into a path below the icon folder,
 * and the file there goes through checks ordered from cheap to costly, ending with a full decode.
 * The paths collected on the way serve afterwards to find files that nothing names.
 */
#include "tools/brenk_pm/validate/FileChecks.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "icon_rules/IconLimits.hpp"
#include "icon_rules/ImageHeader.hpp"
#include "support/WebAddress.hpp"
#include "support/XmlQuery.hpp"
#include "tools/brenk_pm/validate/ElementValues.hpp"
#include "tools/brenk_pm/validate/ImageDecoding.hpp"

namespace brenk::validate {

namespace {

namespace fs = std::filesystem;

constexpr char kIconFolder[] = "Icons";

// Every element that names an icon, by the icon's name in the catalogue.
struct IconUse {
    // The views used here and as map keys point into the loaded document's text, so the map must
    // not outlive the catalogue.
    pugi::xml_node first;
    std::string_view owner;  // the first element's identifier
    std::size_t uses = 0;
};

using IconUses = std::unordered_map<std::string_view, IconUse>;

void Collect(IconUses& icons, std::string_view name, const pugi::xml_node& element,
             std::string_view owner) {
    if (name.empty()) {
        // An element without an icon yields an empty name and is dropped here, which lets
        // InsideIcons read the first character unchecked.
        return;
    }
    IconUse& use = icons[name];
    // A new entry starts at zero uses, so the old count tells the first element, whose place and
    // identifier the message will carry.
    if (use.uses++ == 0) {
        use.first = element;
        use.owner = owner;
    }
}

IconUses NamedIcons(const ProductElements& elements) {
    IconUses icons;
    for (const auto* list : {&elements.types, &elements.families, &elements.products}) {
        for (const pugi::xml_node& element : *list) {
            Collect(icons, element.attribute("icon").value(), element,
                    element.attribute("id").value());
        }
    }
    // Variations hold the icon's name as the text of a child element, not as an attribute; a
    // variation lacking that child gives an empty text.
    for (const pugi::xml_node& variation : elements.variations) {
        const pugi::xml_node icon = variation.child("variation_icon");
        Collect(icons, icon.text().get(), icon, variation.attribute("variation_ID").value());
    }
    return icons;
}

// The icon's path below Icons/ with either separator, when it stays inside; nothing for an
// absolute path, a drive or a ".." that leaves the folder.
std::optional<fs::path> InsideIcons(const std::string& name) {
    if (name.front() == '/' || name.front() == '\\' || (name.size() >= 2 && name[1] == ':')) {
        return std::nullopt;
    }
    fs::path inside;
    // Counts the folders and names now in the path. "a/../b.png" goes 1, 0, 1 and gives "b.png";
    // "a/../../b.png" reaches -1 and is refused, even though a later part might lead back inside.
    int depth = 0;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further separator the part runs to the end of the name, and start then passes
        // the size, which ends the loop.
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0) {
                return std::nullopt;
            }
            inside = inside.parent_path();
        } else if (!part.empty() && part != ".") {
            ++depth;
            inside /= part;
        }
        start = end + 1;
    }
    // Names such as "." or "a/.." stay inside but name no file.
    if (inside.empty()) {
        return std::nullopt;
    }
    return inside;
}

std::string ReadAll(const fs::path& path) {
    // Binary mode keeps line-end translation from altering image bytes. A file that cannot be
    // opened gives an empty string, which ImageFault then reports as empty.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// What is wrong with the icon file, or nothing.
std::optional<std::string> IconFault(const fs::path& icons, const std::string& name,
                                     const fs::path& relative) {
    const fs::path path = icons / relative;
    const std::string shown =
        "the icon file " + Quoted(std::string(kIconFolder) + "/" + relative.generic_string());
    std::error_code error;
    // The overload with an error code does not throw for a missing file, so one bad icon does not
    // end the whole check.
    if (const fs::file_status status = fs::status(path, error); !fs::is_regular_file(status)) {
        return shown + (fs::exists(status) ? " is not a regular file" : " is missing");
    }
    // A link may lead out of the folder; nothing outside it is read.
    if (!valkor::icons::ResolvesInside(path, icons)) {
        return shown + " leads outside " + kIconFolder + "/";
    }
    // The size is asked before the file is read, so an oversized file is not loaded into memory. A
    // file of exactly the limit is refused too.
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return shown + " cannot be read";
    }
    if (size >= valkor::icons::MaxFileSize) {
        return shown + " is " + std::to_string(size / (1024 * 1024)) +
               " MB; icons must be under 16 MB";
    }
    const ImageFormat format = FormatOfName(name);
    const std::string bytes = ReadAll(path);
    // The dialog refuses these before decoding them (the rule is one for both).
    if (const auto pixels = valkor::icons::ReadImageSize(bytes, format);
        pixels && valkor::icons::IsTooLargeToShow(*pixels)) {
        return shown + " is " + std::to_string(pixels->width) + " × " +
               std::to_string(pixels->height) + " pixels; the dialog shows no icon over " +
               std::to_string(valkor::icons::MaxSide) + " × " +
               std::to_string(valkor::icons::MaxSide) + " pixels or 16 megapixels";
    }
    if (const auto fault = ImageFault(bytes, format)) {
        const std::string expected =
            format == ImageFormat::ByContent
                ? std::string("an image")
                : std::string("the ") + FormatWords(format) + " image its name says";
        return shown + " does not decode as " + expected + ": " + *fault;
    }
    return std::nullopt;
}

void CheckIcons(const Catalogue& catalogue, ProblemList& problems,
                std::vector<AcceptedIcon>* accepted) {
    const fs::path icons = fs::path(catalogue.Folder()) / kIconFolder;
    std::set<fs::path> named;
    for (const auto& [view, use] : NamedIcons(catalogue.Products())) {
        const std::string name(view);
        std::optional<std::string> fault;
        const std::optional<fs::path> relative = InsideIcons(name);
        if (!relative) {
            fault = "the icon " + Quoted(name) + " is not a path inside " + kIconFolder + "/";
        } else {
            // Entered before the file is checked, so a file that fails is not reported a second
            // time as unused.
            named.insert(*relative);
            fault = IconFault(icons, name, *relative);
        }
        if (fault) {
            if (use.uses > 1) {
                *fault += " (named " + std::to_string(use.uses) + " times)";
            }
            problems.Error(ProblemKind::File, catalogue.ProductFile().At(use.first),
                           std::move(*fault), {std::string(use.owner), name});
        } else if (accepted != nullptr) {
            // Without a fault the path is present, since a missing one sets a fault above.
            accepted->push_back({name, relative->generic_string()});
        }
    }
    if (accepted != nullptr) {
        // The hash map hands out names in no fixed order; sorting makes the list repeatable, and
        // as names are distinct there are no ties.
        std::sort(accepted->begin(), accepted->end(),
                  [](const AcceptedIcon& a, const AcceptedIcon& b) { return a.name < b.name; });
    }
    std::error_code error;
    // Without the folder there is nothing to be unused, and icons named by the catalogue were
    // already reported as missing.
    if (!fs::is_directory(icons, error)) {
        return;
    }
    std::vector<fs::path> unused;
    // Errors go to the code, not to an exception: a failed step ends the walk, and the unused
    // files found so far are still reported. Linked folders are not entered.
    for (fs::recursive_directory_iterator entry(icons, error), end; !error && entry != end;
         entry.increment(error)) {
        // Relative to the icon folder, as InsideIcons gives its paths, so that the two can be
        // compared.
        const fs::path relative = entry->path().lexically_relative(icons);
        if (entry->is_regular_file(error) && named.count(relative) == 0) {
            unused.push_back(relative);
        }
    }
    for (const fs::path& file : unused) {
        const std::string shown = std::string(kIconFolder) + "/" + file.generic_string();
        // No element mentions the file, so the problem's place is built from the file's own path.
        problems.Warning(ProblemKind::File, {shown, 0, 0},
                         "no type, family, product or variation names this icon", {shown});
    }
}

void CheckWebsites(const Catalogue& catalogue, ProblemList& problems) {
    for (const pugi::xml_node& product : catalogue.Products().products) {
        const pugi::xml_node website = product.child("website");
        const std::string address = website.text().get();
        // A product with no website element reads as an empty text as well, so a website is
        // optional.
        if (address.empty()) {
            continue;
        }
        if (const auto fault = valkor::WebAddressFault(address)) {
            problems.Error(ProblemKind::File, catalogue.ProductFile().At(website),
                           "the website " + Quoted(address) +
                               " is not a well-formed http:// or https:// address: " + *fault,
                           {product.attribute("id").value()});
        }
    }
}

}  // namespace

void CheckFiles(const Catalogue& catalogue, ProblemList& problems,
                std::vector<AcceptedIcon>* accepted) {
    CheckIcons(catalogue, problems, accepted);
    CheckWebsites(catalogue, problems);
}

}  // namespace brenk::validate
