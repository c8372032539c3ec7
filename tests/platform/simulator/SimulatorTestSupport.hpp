#pragma once

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/UniString.hpp"
#include "platform/host/ZeroFilled.hpp"

namespace bpm::testing {

// A zero-filled attribute record of the type whose header points at the name (which must
// outlive the record's use).
inline API_AttributeRecord NamedRecord(platform::AttributeType type, GS::UniString& name) {
    auto record = platform::ZeroFilled<API_AttributeRecord>();
    record.header.type = type;
    record.header.nameText = &name;
    return record;
}

}  // namespace bpm::testing
