#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/resources/DialogResource.hpp"
#include "platform/resources/ResourceType.hpp"

namespace brenk::rc {

// A place in a resource source, as the author wrote it (before preprocessing).
struct SourceLocation {
    std::string file;
    int line = 0;
};

// "file:line" as error messages show it.
std::string Describe(const SourceLocation& location);

// A line that could not be read still holds its item's place (`broken`), so that the items
// after it are not all reported out of order.
struct StringItemSource {
    SourceLocation location;
    std::int32_t number = 0;
    std::string text;
    bool broken = false;
};

struct StringsSource {
    SourceLocation location;
    std::int32_t number = 0;
    std::vector<StringItemSource> items;
};

struct IdentifierSource {
    SourceLocation location;
    std::int32_t number = 0;
    platform::resources::ModuleIdentifier identifier;
};

// A picture or an icon and the file it is read from.
struct ImageSource {
    SourceLocation location;
    platform::resources::ResourceType type = platform::resources::ResourceType::Picture;
    std::int32_t number = 0;
    std::filesystem::path file;  // as resolved against the image folder
};

struct DialogItemSource {
    SourceLocation location;
    std::int32_t number = 0;        // as written; must equal the item's position
    std::size_t valueCount = 0;     // how many further values the source gave
    std::set<std::string> clauses;  // the optional clauses given: "text", "image", ...
    bool broken = false;            // as for StringItemSource
    platform::resources::DialogItemResource item;
};

struct DialogSource {
    SourceLocation location;
    std::int32_t number = 0;
    std::string title;
    platform::resources::PixelRect frame;
    std::vector<DialogItemSource> items;
};

// Everything the sources define, in source order; not yet checked.
struct ResourceSet {
    std::vector<StringsSource> strings;
    std::vector<IdentifierSource> identifiers;
    std::vector<ImageSource> images;
    std::vector<DialogSource> dialogs;
};

}  // namespace brenk::rc
