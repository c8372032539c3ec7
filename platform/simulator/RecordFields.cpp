#include "platform/simulator/RecordFields.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/ElementRecords.hpp"
#include "platform/host/FixedText.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/host/UniString.hpp"
#include "platform/simulator/JsonReading.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

// Goes through memcpy, so the offset need not be aligned for T and no pointer of the wrong type is
// read. T must be trivially copyable and as wide as the field.
template <class T>
T Load(const void* record, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const std::byte*>(record) + offset, sizeof value);
    return value;
}

// Writes sizeof(T) bytes, so the argument must have the field's exact type: a std::int32_t stored
// in an Int16 field would also overwrite the two bytes after it.
template <class T>
void Store(void* record, std::size_t offset, const T& value) {
    std::memcpy(static_cast<std::byte*>(record) + offset, &value, sizeof value);
}

// Being noreturn, it lets callers use the checked value right after the test, as ReadInteger does
// with *number.
[[noreturn]] void BadValue(const RecordField& field, const char* expected) {
    throw std::runtime_error(std::string("field \"") + field.name + "\": expected " + expected);
}

// Two tests, so that the message tells a wrong type from a wrong size. For a std::uint8_t field,
// 1.5 fails the first, while 300 and -1 fail the second.
template <class Int>
Int ReadInteger(const RecordField& field, const json& value) {
    if (!value.is_number_integer()) {
        BadValue(field, "an integer");
    }
    const std::optional<std::int64_t> number =
        IntegerInRange(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
    if (!number) {
        BadValue(field, "an integer in the field's range");
    }
    return static_cast<Int>(*number);
}

// With a member name it reads that member of an object. ReadField checks beforehand that the
// member exists, because at would throw the JSON library's own exception, without the field's
// name.
double ReadDouble(const RecordField& field, const json& value, const char* member = nullptr) {
    const json& number = member == nullptr ? value : value.at(member);
    if (!number.is_number()) {
        BadValue(field, "a number");
    }
    return number.get<double>();
}

struct NamedCode {
    const char* name;
    std::int32_t code;
};

// Names and codes must each be unique within a table, as the lookups in both directions take the
// first match.
constexpr NamedCode StructureNames[] = {{"basic", BasicStructure},
                                        {"composite", CompositeStructure}};
constexpr NamedCode SubtypeNames[] = {
    {"vector", VectorFillSubtype}, {"symbol", SymbolFillSubtype}, {"image", ImageFillSubtype}};

// A code without a name is written as a plain number. ReadNamedCode accepts numbers as well, so
// such a code survives being written and read back.
json WriteNamedCode(std::span<const NamedCode> names, std::int32_t code) {
    for (const NamedCode& named : names) {
        if (named.code == code) {
            return named.name;
        }
    }
    return code;
}

std::int32_t ReadNamedCode(const RecordField& field, std::span<const NamedCode> names,
                           const json& value) {
    // A string must match a name exactly, case included. An integer is checked only against the
    // 32-bit range, not against the table.
    if (value.is_string()) {
        for (const NamedCode& named : names) {
            if (value.get<std::string>() == named.name) {
                return named.code;
            }
        }
        BadValue(field, "one of the field's names");
    }
    return ReadInteger<std::int32_t>(field, value);
}

// Gives a view into the record itself, not a copy, so unlike Load and Store it needs an offset
// aligned for GS::UniChar. The field must be NameFieldUnits long.
std::span<GS::UniChar> TextField(void* record, std::size_t offset) {
    return {reinterpret_cast<GS::UniChar*>(static_cast<std::byte*>(record) + offset),
            NameFieldUnits};
}

std::string WriteText(const void* record, std::size_t offset) {
    const auto* units =
        reinterpret_cast<const GS::UniChar*>(static_cast<const std::byte*>(record) + offset);
    return FixedFieldText({units, NameFieldUnits}).ToUtf8();
}

void ReadText(const RecordField& field, const json& value, void* record) {
    if (!value.is_string()) {
        BadValue(field, "a string");
    }
    if (!CopyToFixedField(GS::UniString(value.get<std::string>()),
                          TextField(record, field.offset))) {
        static_assert(LongestNameUnits == 255);
        BadValue(field, "at most 255 UTF-16 units, none of them U+0000");
    }
}

// Each byte gives two digits, the high half first, in the order of the bytes in the record: 0xA5
// becomes "a5", and the eight bytes make 16 digits.
std::string WritePattern(const void* record, std::size_t offset) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < 8; ++i) {
        auto byte = Load<std::uint8_t>(record, offset + i);
        text += Digits[byte >> 4];
        text += Digits[byte & 0x0F];
    }
    return text;
}

void ReadPattern(const RecordField& field, const json& value, void* record) {
    // A value that is no string becomes an empty text and fails the length test below, so one
    // message serves both faults.
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    // The whole text is checked before the first byte is stored, so a refused pattern leaves the
    // record as it was. It also keeps out the blanks, signs and "0x" that std::stoul would accept.
    if (text.size() != 16 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        BadValue(field, "16 hexadecimal digits");
    }
    // Byte i comes from digits 2i and 2i + 1; for i = 3 these are the characters at 6 and 7.
    for (std::size_t i = 0; i < 8; ++i) {
        Store(record, field.offset + i,
              static_cast<std::uint8_t>(std::stoul(text.substr(2 * i, 2), nullptr, 16)));
    }
}

// The type loaded for a kind must be the one that ReadField stores and FieldSize measures, so a
// new kind needs a case in all three.
json WriteField(const RecordField& field, const void* record) {
    switch (field.kind) {
        case FieldKind::Int16:
            return Load<std::int16_t>(record, field.offset);
        case FieldKind::Int32:
            return Load<std::int32_t>(record, field.offset);
        case FieldKind::Double:
            return Load<double>(record, field.offset);
        case FieldKind::Switch:
            // Comes out as a JSON number, not as true or false, and ReadField expects an integer
            // back.
            return Load<std::uint8_t>(record, field.offset);
        case FieldKind::Bool:
            return Load<bool>(record, field.offset);
        case FieldKind::Structure:
            return WriteNamedCode(StructureNames, Load<std::int32_t>(record, field.offset));
        case FieldKind::FillSubtype:
            return WriteNamedCode(SubtypeNames, Load<std::int32_t>(record, field.offset));
        case FieldKind::Text:
            return WriteText(record, field.offset);
        case FieldKind::Pattern:
            return WritePattern(record, field.offset);
        case FieldKind::Vector2: {
            auto v = Load<API_Vector2>(record, field.offset);
            // Pairs that each start with a string make the JSON library build an object here, not
            // a list of lists.
            return json{{"x", v.x}, {"y", v.y}};
        }
        case FieldKind::Color: {
            auto c = Load<API_ColorRGB>(record, field.offset);
            return json{{"red", c.red}, {"green", c.green}, {"blue", c.blue}};
        }
    }
    // A kind without a case above is written as null.
    return nullptr;
}

// Where a case calls Store directly, the value is fully converted first, so a refused one throws
// before the field is touched.
void ReadField(const RecordField& field, const json& value, void* record) {
    switch (field.kind) {
        case FieldKind::Int16:
            return Store(record, field.offset, ReadInteger<std::int16_t>(field, value));
        case FieldKind::Int32:
            return Store(record, field.offset, ReadInteger<std::int32_t>(field, value));
        case FieldKind::Double:
            return Store(record, field.offset, ReadDouble(field, value));
        case FieldKind::Switch:
            return Store(record, field.offset, ReadInteger<std::uint8_t>(field, value));
        case FieldKind::Bool:
            if (!value.is_boolean()) {
                BadValue(field, "true or false");
            }
            return Store(record, field.offset, value.get<bool>());
        case FieldKind::Structure:
            return Store(record, field.offset, ReadNamedCode(field, StructureNames, value));
        case FieldKind::FillSubtype:
            return Store(record, field.offset, ReadNamedCode(field, SubtypeNames, value));
        case FieldKind::Text:
            return ReadText(field, value, record);
        case FieldKind::Pattern:
            return ReadPattern(field, value, record);
        case FieldKind::Vector2:
            // Both members are required, so a vector cannot be changed by half; further members
            // are ignored.
            if (!value.is_object() || !value.contains("x") || !value.contains("y")) {
                BadValue(field, "an object with \"x\" and \"y\"");
            }
            return Store(record, field.offset,
                         API_Vector2{ReadDouble(field, value, "x"), ReadDouble(field, value, "y")});
        case FieldKind::Color:
            if (!value.is_object() || !value.contains("red") || !value.contains("green") ||
                !value.contains("blue")) {
                BadValue(field, "an object with \"red\", \"green\" and \"blue\"");
            }
            return Store(
                record, field.offset,
                API_ColorRGB{ReadDouble(field, value, "red"), ReadDouble(field, value, "green"),
                             ReadDouble(field, value, "blue")});
    }
}

}  // namespace

// CopyMarkedFields copies this many bytes, so a size below the stored type's would leave part of a
// field behind, and one above it would spill into the next field.
std::size_t FieldSize(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int16:
            return sizeof(std::int16_t);
        case FieldKind::Int32:
        case FieldKind::Structure:
        case FieldKind::FillSubtype:
            return sizeof(std::int32_t);
        case FieldKind::Double:
            return sizeof(double);
        case FieldKind::Switch:
            return sizeof(std::uint8_t);
        case FieldKind::Bool:
            return sizeof(bool);
        case FieldKind::Text:
            // NameFieldUnits counts UTF-16 units, while the result is in bytes.
            return NameFieldUnits * sizeof(GS::UniChar);
        case FieldKind::Pattern:
            return 8;
        case FieldKind::Vector2:
            return sizeof(API_Vector2);
        case FieldKind::Color:
            return sizeof(API_ColorRGB);
    }
    return 0;
}

// Adds to the object it is given: members already there stay unless the table has the same name,
// and new ones follow in table order.
void WriteFields(std::span<const RecordField> fields, const void* record, json& object) {
    for (const RecordField& field : fields) {
        object[field.name] = WriteField(field, record);
    }
}

// Walks the table, not the object, so members without a field are ignored. Fields are stored one
// at a time: if a later value is refused, the earlier ones have already been changed.
void ReadFields(std::span<const RecordField> fields, const json& object, void* record) {
    if (!object.is_object()) {
        throw std::runtime_error("expected a JSON object of record fields");
    }
    for (const RecordField& field : fields) {
        // An absent member leaves its field alone, so the record's earlier contents act as the
        // defaults.
        if (auto member = object.find(field.name); member != object.end()) {
            ReadField(field, *member, record);
        }
    }
}

// One offset serves both source and target, so they must have the same layout. The mask is read at
// markOffset instead, where a single byte decides for the whole field.
void CopyMarkedFields(std::span<const RecordField> fields, const void* source, const void* mask,
                      void* target) {
    for (const RecordField& field : fields) {
        if (Load<unsigned char>(mask, field.markOffset) == FieldMark) {
            // The bytes are copied without conversion. Source and target must be separate records,
            // as memcpy does not allow overlap.
            std::memcpy(static_cast<std::byte*>(target) + field.offset,
                        static_cast<const std::byte*>(source) + field.offset,
                        FieldSize(field.kind));
        }
    }
}

}  // namespace platform
