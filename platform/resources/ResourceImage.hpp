#pragma once

// The compiled form of a module's resources: one block of bytes that the build links into the
// module and the host reads in place.
//
// Layout (all numbers little-endian; a text is a uint32 byte count and that many UTF-8 bytes):
//   "BPMRES01"                           8 bytes
//   uint32 count                         entries, sorted by (type, number), no two alike
//   count x { uint32 type, int32 number, uint32 offset, uint32 size }
//   the entries' data, each at its offset from the start of the image
// Data by type:
//   Strings     uint32 n, then n texts (items 1..n)
//   Identifier  uint32 developer id, uint32 local id
//   Dialog      int32 x, y, width, height; text title; uint32 n; n items of
//               { uint32 kind; int32 x, y, width, height; text; int32 image, group, style;
//                 int32 values[6] }
//   Icon, Picture  the encoded image file's bytes

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/DialogResource.hpp"
#include "platform/resources/ResourceType.hpp"

namespace platform::resources {

// A compiled image, or one of its entries, that does not follow the layout.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A checked, read-only view of a compiled image. Parse checks the whole image, every entry's
// data included, so that the readers below never fail on a parsed image. The bytes are not
// copied: they must outlive the view.
class ResourceImage {
public:
    // Throws FormatError naming what is wrong (and the entry, where it is one entry's fault).
    static ResourceImage Parse(std::span<const std::byte> image);

    // The entry's data; nothing when the image has no such entry.
    std::optional<std::span<const std::byte>> Find(ResourceType type, std::int32_t number) const;

    // Typed readers; nothing when the image has no such entry.
    std::optional<std::vector<std::string>> Strings(std::int32_t number) const;
    std::optional<ModuleIdentifier> Identifier(std::int32_t number) const;
    std::optional<DialogResource> Dialog(std::int32_t number) const;

    // Every entry, in image order.
    std::vector<std::pair<ResourceType, std::int32_t>> Entries() const;

private:
    struct Entry {
        std::span<const std::byte> data;
    };

    std::map<std::pair<std::uint32_t, std::int32_t>, Entry> entries;
};

// Builds a compiled image; used by the resource compiler and by tests. Adding a second entry of
// the same type and number throws std::invalid_argument.
class ResourceImageWriter {
public:
    void AddStrings(std::int32_t number, const std::vector<std::string>& items);
    void AddIdentifier(std::int32_t number, ModuleIdentifier identifier);
    void AddDialog(std::int32_t number, const DialogResource& dialog);
    // Icon or Picture data (the encoded file's bytes).
    void AddImage(ResourceType type, std::int32_t number, std::span<const std::byte> bytes);
    // Any type, data as given: for tests of images that break the layout.
    void AddRaw(ResourceType type, std::int32_t number, std::vector<std::byte> data);

    // The image; the writer can go on being used.
    std::vector<std::byte> Finish() const;

private:
    std::map<std::pair<std::uint32_t, std::int32_t>, std::vector<std::byte>> entries;
};

}  // namespace platform::resources
