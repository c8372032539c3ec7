#pragma once

// Field descriptions of the attribute records (beyond the header's index, name and GUID) and of
// the definition-block list entries, for the project file and the tests.

#include <span>

#include "platform/host/AttributeRecords.hpp"
#include "platform/simulator/RecordFields.hpp"

namespace platform {

// Whether the code is one of the four attribute types the host keeps.
bool IsAttributeType(AttributeType type);

// "fill", "surfaceMaterial", "buildingMaterial", "composite"; "?" for another code.
const char* AttributeTypeName(AttributeType type);

// The fields of the record of that type, header flags included; empty for another code.
std::span<const RecordField> AttributeRecordFields(AttributeType type);

// The fields of one list entry; defined for the five entry types of API_AttributeDefinitions.
template <class Entry>
std::span<const RecordField> EntryFields();

template <>
std::span<const RecordField> EntryFields<API_FillLineEntry>();
template <>
std::span<const RecordField> EntryFields<API_LinePartLength>();
template <>
std::span<const RecordField> EntryFields<API_SymbolLineEntry>();
template <>
std::span<const RecordField> EntryFields<API_SkinEntry>();
template <>
std::span<const RecordField> EntryFields<API_SkinLineEntry>();

}  // namespace platform
