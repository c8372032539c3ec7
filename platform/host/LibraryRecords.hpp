#pragma once

// The host's records for libraries, library parts, their parameters and the object-settings
// request. Records are zero-filled by their users before use.

#include <cstddef>
#include <cstdint>

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/ElementRecords.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

enum class ParameterKind : std::int32_t { Number = 0, Text = 1 };

}  // namespace platform

struct API_LibraryPartRecord {
    std::int32_t index;  // from 1; 0 means none
    // The part's file name as the library lists it, e.g. "Kemeny_D20.gsm": at most
    // LongestNameUnits and a terminating 0.
    GS::UniChar fileName[platform::NameFieldUnits];
    char uniqueId[platform::LibraryPartIdChars];  // ASCII, 0-terminated
    IO::Location* location;  // attached by the host on success; the caller deletes it
};

// One library in use.
struct API_LibraryInfo {
    IO::Location location;
    GS::UniString name;
};

// One entry of a parameter list (a handle of these entries, released by its receiver).
struct API_Parameter {
    GS::UniChar name[platform::ParameterNameUnits];
    platform::ParameterKind kind;
    double number;                                   // kind Number
    GS::UniChar text[platform::ParameterTextUnits];  // kind Text
};

// The record of the object-settings request.
struct API_ObjectSettings {
    API_ElementRecord element;  // in: header type; out: the tool's defaults for the chosen part
    GS::Handle parameters;      // out: the chosen part's parameter list; the caller releases it
    char libraryPartId[platform::LibraryPartIdChars];  // in: the part to show, or empty
};
