/*
 * Reads and writes compiled resource images: a signature, an entry count, a table of fixed-size
 * entries, then the entries' data. Parse checks the table and decodes the entries of known
 * structure once, so the later lookups can decode on demand from data already found readable.
 * ResourceImageWriter collects encoded entries and Finish lays them out in the same format. The
 * Read functions and the writer's Add methods must agree field by field, so a change to one side
 * needs the same change on the other.
 */
#include "platform/resources/ResourceImage.hpp"

#include <utf8.h>

#include <algorithm>
#include <cstring>

namespace platform::resources {

namespace {

// Eight characters without a terminating 0, so sizeof kMagic is exactly the length of the
// signature.
constexpr char kMagic[8] = {'B', 'P', 'M', 'R', 'E', 'S', '0', '1'};
// Four numbers of 4 bytes: type, number, offset and size, in the order Parse reads them and Finish
// writes them.
constexpr std::size_t kEntrySize = 16;

using Key = std::pair<std::uint32_t, std::int32_t>;

std::string EntryName(const Key& key) {
    return TypeTag(static_cast<ResourceType>(key.first)) + " " + std::to_string(key.second);
}

// Reads the layout's numbers and texts from a span, throwing FormatError at its end.
class Reader {
public:
    // Only a view of the bytes is kept, so they must outlive the reader; what is the name of the
    // data used in error messages.
    Reader(std::span<const std::byte> bytes, std::string what) : bytes(bytes), what(what) {}

    // Puts the lowest byte first whatever the machine's own byte order: 01 02 00 00 gives 0x0201,
    // which is 513.
    std::uint32_t U32() {
        std::span<const std::byte> raw = Take(4);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(raw[i]) << (8 * i);
        }
        return value;
    }

    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    std::string Text() {
        const std::uint32_t length = U32();
        // Take refuses a length beyond the data before any string is allocated, so a wrong length
        // costs no memory.
        std::span<const std::byte> raw = Take(length);
        std::string text(reinterpret_cast<const char*>(raw.data()), raw.size());
        if (!utf8::is_valid(text.begin(), text.end())) {
            Fail("a text that is not UTF-8");
        }
        return text;
    }

    std::span<const std::byte> Take(std::size_t count) {
        // Compares with what is left instead of adding to position, as a sum could wrap. position
        // never passes the end, so the subtraction cannot wrap either: with 10 bytes and position
        // 8, a count of 4 exceeds the 2 left and fails.
        if (count > bytes.size() - position) {
            Fail("data that ends early");
        }
        std::span<const std::byte> taken = bytes.subspan(position, count);
        position += count;
        return taken;
    }

    void ExpectEnd() const {
        if (position != bytes.size()) {
            Fail("bytes after its data");
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatError("Resource image: " + what + " has " + problem);
    }

private:
    std::span<const std::byte> bytes;
    std::string what;
    std::size_t position = 0;
};

// The counterpart of Reader: each number is appended lowest byte first, and a text is its byte
// length followed by its bytes.
class Writer {
public:
    void U32(std::uint32_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFU));
        }
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Text(const std::string& text) {
        U32(static_cast<std::uint32_t>(text.size()));
        Bytes(std::as_bytes(std::span(text.data(), text.size())));
    }
    void Bytes(std::span<const std::byte> data) {
        bytes.insert(bytes.end(), data.begin(), data.end());
    }

    std::vector<std::byte> bytes;
};

std::vector<std::string> ReadStrings(Reader& reader) {
    const std::uint32_t count = reader.U32();
    // No space is reserved from count, which is unchecked here. Each text takes at least its 4
    // length bytes, so a count that is too high soon fails at the end of the data.
    std::vector<std::string> items;
    for (std::uint32_t i = 0; i < count; ++i) {
        items.push_back(reader.Text());
    }
    return items;
}

PixelRect ReadRect(Reader& reader) {
    PixelRect rect;
    rect.x = reader.I32();
    rect.y = reader.I32();
    rect.width = reader.I32();
    rect.height = reader.I32();
    return rect;
}

void WriteRect(Writer& writer, const PixelRect& rect) {
    writer.I32(rect.x);
    writer.I32(rect.y);
    writer.I32(rect.width);
    writer.I32(rect.height);
}

DialogResource ReadDialog(Reader& reader) {
    DialogResource dialog;
    dialog.frame = ReadRect(reader);
    dialog.title = reader.Text();
    const std::uint32_t count = reader.U32();
    for (std::uint32_t i = 0; i < count; ++i) {
        DialogItemResource item;
        const std::uint32_t kind = reader.U32();
        if (!IsDialogItemKind(kind)) {
            // Counts from 1 in the message, as dialog item numbers do.
            reader.Fail("item " + std::to_string(i + 1) + " of an unknown kind " +
                        std::to_string(kind));
        }
        item.kind = static_cast<DialogItemKind>(kind);
        item.rect = ReadRect(reader);
        item.text = reader.Text();
        item.image = reader.I32();
        item.group = reader.I32();
        item.style = reader.I32();
        // All six values are stored whatever the kind, so an item with an empty text takes 4 + 16
        // + 4 + 12 + 24 = 60 bytes.
        for (std::int32_t& value : item.values) {
            value = reader.I32();
        }
        dialog.items.push_back(std::move(item));
    }
    return dialog;
}

ModuleIdentifier ReadIdentifier(Reader& reader) {
    ModuleIdentifier identifier;
    identifier.developerId = reader.U32();
    identifier.localId = reader.U32();
    return identifier;
}

// An entry that Parse has checked, decoded by `read`.
template <class Read>
auto Decode(std::optional<std::span<const std::byte>> data, Read read)
    -> std::optional<decltype(read(std::declval<Reader&>()))> {
    // An entry that was not found stays nullopt, which keeps it apart from one that is present but
    // empty, such as a list of no strings.
    if (!data) {
        return std::nullopt;
    }
    Reader reader(*data, "a checked entry");
    return read(reader);
}

// Decodes one entry's data completely, so that a parsed image holds only readable entries.
void CheckEntry(const Key& key, std::span<const std::byte> data) {
    Reader reader(data, EntryName(key));
    switch (static_cast<ResourceType>(key.first)) {
        case ResourceType::Strings:
            ReadStrings(reader);
            break;
        case ResourceType::Identifier:
            ReadIdentifier(reader);
            break;
        case ResourceType::Dialog:
            ReadDialog(reader);
            break;
        case ResourceType::Icon:
        case ResourceType::Picture:
            // Returns instead of breaking: nothing was read, so ExpectEnd would refuse any image
            // that has bytes.
            return;  // encoded images are the graphics library's to judge
        default:
            reader.Fail("a type this host does not know");
    }
    reader.ExpectEnd();
}

}  // namespace

std::string TypeTag(ResourceType type) {
    const auto value = static_cast<std::uint32_t>(type);
    std::string tag;
    // Goes from the highest byte to the lowest and shows unprintable ones as '?': 0x41420043
    // becomes "AB?C".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<unsigned char>((value >> shift) & 0xFFU);
        tag += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return tag;
}

// The result holds views into image and copies none of its data, so the caller must keep those
// bytes alive and unchanged while the ResourceImage is in use.
ResourceImage ResourceImage::Parse(std::span<const std::byte> image) {
    Reader reader(image, "the image");
    std::span<const std::byte> magic = reader.Take(sizeof kMagic);
    if (std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
        reader.Fail("no BPMRES01 signature");
    }
    const std::uint32_t count = reader.U32();
    // The signature and count have been read, so at least 12 bytes exist and the subtraction
    // cannot wrap. An image of 44 bytes has room for (44 - 8 - 4) / 16 = 2 entries; a count of 3
    // fails here.
    if (count > (image.size() - sizeof kMagic - 4) / kEntrySize) {
        reader.Fail("more entries than bytes");
    }
    // The whole table first, so that a fault in it is named as such rather than as the data
    // of an entry it misplaces.
    ResourceImage parsed;
    std::optional<Key> previous;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Braces evaluate their elements from left to right, so the type is read before the
        // number; ordinary call arguments would not promise that order.
        const Key key{reader.U32(), reader.I32()};
        const std::uint32_t offset = reader.U32();
        const std::uint32_t size = reader.U32();
        // Keys must rise strictly, by type and then by number, so an equal key is refused like a
        // smaller one and the emplace below always adds.
        if (previous && !(*previous < key)) {
            reader.Fail("entries out of order or twice (" + EntryName(key) + ")");
        }
        previous = key;
        // The offset is tested first so that the subtraction cannot wrap. In an image of 100
        // bytes, offset 90 with size 20 fails as only 10 are left, while offset 100 with size 0
        // passes.
        if (offset > image.size() || size > image.size() - offset) {
            reader.Fail("entry " + EntryName(key) + " outside the image");
        }
        parsed.entries.emplace(key, Entry{image.subspan(offset, size)});
    }
    for (const auto& [key, entry] : parsed.entries) {
        CheckEntry(key, entry.data);
    }
    return parsed;
}

// The span points into the bytes given to Parse and is valid no longer than they are.
std::optional<std::span<const std::byte>> ResourceImage::Find(ResourceType type,
                                                              std::int32_t number) const {
    auto found = entries.find({static_cast<std::uint32_t>(type), number});
    if (found == entries.end()) {
        return std::nullopt;
    }
    return found->second.data;
}

std::optional<std::vector<std::string>> ResourceImage::Strings(std::int32_t number) const {
    return Decode(Find(ResourceType::Strings, number), ReadStrings);
}

std::optional<ModuleIdentifier> ResourceImage::Identifier(std::int32_t number) const {
    return Decode(Find(ResourceType::Identifier, number), ReadIdentifier);
}

std::optional<DialogResource> ResourceImage::Dialog(std::int32_t number) const {
    return Decode(Find(ResourceType::Dialog, number), ReadDialog);
}

std::vector<std::pair<ResourceType, std::int32_t>> ResourceImage::Entries() const {
    std::vector<std::pair<ResourceType, std::int32_t>> list;
    for (const auto& [key, entry] : entries) {
        list.emplace_back(static_cast<ResourceType>(key.first), key.second);
    }
    return list;
}

void ResourceImageWriter::AddStrings(std::int32_t number, const std::vector<std::string>& items) {
    Writer writer;
    writer.U32(static_cast<std::uint32_t>(items.size()));
    for (const std::string& item : items) {
        writer.Text(item);
    }
    AddRaw(ResourceType::Strings, number, std::move(writer.bytes));
}

void ResourceImageWriter::AddIdentifier(std::int32_t number, ModuleIdentifier identifier) {
    Writer writer;
    writer.U32(identifier.developerId);
    writer.U32(identifier.localId);
    AddRaw(ResourceType::Identifier, number, std::move(writer.bytes));
}

void ResourceImageWriter::AddDialog(std::int32_t number, const DialogResource& dialog) {
    Writer writer;
    WriteRect(writer, dialog.frame);
    writer.Text(dialog.title);
    writer.U32(static_cast<std::uint32_t>(dialog.items.size()));
    for (const DialogItemResource& item : dialog.items) {
        writer.U32(static_cast<std::uint32_t>(item.kind));
        WriteRect(writer, item.rect);
        writer.Text(item.text);
        writer.I32(item.image);
        writer.I32(item.group);
        writer.I32(item.style);
        for (std::int32_t value : item.values) {
            writer.I32(value);
        }
    }
    AddRaw(ResourceType::Dialog, number, std::move(writer.bytes));
}

// The bytes are copied unexamined, so the caller's span may end after the call; Parse does not
// look inside images either.
void ResourceImageWriter::AddImage(ResourceType type, std::int32_t number,
                                   std::span<const std::byte> bytes) {
    if (type != ResourceType::Icon && type != ResourceType::Picture) {
        throw std::invalid_argument("ResourceImageWriter::AddImage: " + TypeTag(type) +
                                    " is not an image type");
    }
    AddRaw(type, number, std::vector<std::byte>(bytes.begin(), bytes.end()));
}

void ResourceImageWriter::AddRaw(ResourceType type, std::int32_t number,
                                 std::vector<std::byte> data) {
    const Key key{static_cast<std::uint32_t>(type), number};
    // emplace does not replace an existing entry, so the first one stays when a second under the
    // same key throws.
    if (!entries.emplace(key, std::move(data)).second) {
        throw std::invalid_argument("ResourceImageWriter: " + EntryName(key) + " added twice");
    }
}

// Parse accepts the result only if the walk over entries gives the keys in rising order.
std::vector<std::byte> ResourceImageWriter::Finish() const {
    Writer writer;
    writer.Bytes(std::as_bytes(std::span(kMagic)));
    writer.U32(static_cast<std::uint32_t>(entries.size()));
    // The first data follows the table: with two entries it starts at 8 + 4 + 32 = 44, and if it
    // is 10 bytes long the second starts at 54.
    std::size_t offset = sizeof kMagic + 4 + entries.size() * kEntrySize;
    for (const auto& [key, data] : entries) {
        writer.U32(key.first);
        writer.I32(key.second);
        writer.U32(static_cast<std::uint32_t>(offset));
        writer.U32(static_cast<std::uint32_t>(data.size()));
        offset += data.size();
    }
    // Must walk the entries in the same order as the loop above, since the offsets already written
    // count on it.
    for (const auto& [key, data] : entries) {
        writer.Bytes(data);
    }
    // A member of a local is not moved by a plain return, so the explicit move saves copying the
    // whole image.
    return std::move(writer.bytes);
}

}  // namespace platform::resources
