#pragma once

// Descriptions of record fields by (name, offset, kind), so that the change mask, the project
// file and the tests walk a host record the same way.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <span>

namespace platform {

enum class FieldKind {
    Int16,
    Int32,
    Double,
    Switch,       // one byte; written as a number
    Bool,         // a C++ bool; written as true/false
    Structure,    // 32 bits; "basic" (0), "composite" (1), other values as numbers
    FillSubtype,  // 32 bits; "vector" (0), "symbol" (1), "image" (6), other values as numbers
    Text,         // GS::UniChar[NameFieldUnits], 0-terminated; written as UTF-8
    Pattern,      // 8 bytes; written as 16 hexadecimal digits, byte 0 first
    Vector2,      // API_Vector2; written as {"x", "y"}
    Color,        // API_ColorRGB; written as {"red", "green", "blue"}
};

struct RecordField {
    const char* name;  // the field's JSON name
    std::size_t offset;
    FieldKind kind;
    // The field whose mark in a change mask changes this one; its own offset for most fields.
    std::size_t markOffset;
};

std::size_t FieldSize(FieldKind kind);

constexpr RecordField Field(const char* name, std::size_t offset, FieldKind kind) {
    return {name, offset, kind, offset};
}

// A field without a mark of its own, changed together with the field at markOffset.
constexpr RecordField CoveredField(const char* name, std::size_t offset, FieldKind kind,
                                   std::size_t markOffset) {
    return {name, offset, kind, markOffset};
}

// Writes every field of the record as a member of `object` (a JSON object).
void WriteFields(std::span<const RecordField> fields, const void* record,
                 nlohmann::ordered_json& object);

// Reads the fields that `object` holds into the record; fields it lacks keep their values, and
// members that are no field are ignored. A value of the wrong type or out of range throws
// std::runtime_error naming the field; the record may then be partly written.
void ReadFields(std::span<const RecordField> fields, const nlohmann::ordered_json& object,
                void* record);

// Copies from source to target the fields whose governing mark (the first byte at markOffset in
// the mask) is 0xFF.
void CopyMarkedFields(std::span<const RecordField> fields, const void* source, const void* mask,
                      void* target);

}  // namespace platform
