#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "AttributeRecords.hpp"
#include "ScopedEnvironmentVariable.hpp"
#include "TempFolder.hpp"
#include "UniString.hpp"
#include "ZeroFilled.hpp"

namespace platform::testing {

using TempFolder = bpm::testing::TempFolder;

using ScopedEnvironmentVariable = bpm::testing::ScopedEnvironmentVariable;

inline void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A zero-filled attribute record of the type whose header points at the name (which must
// outlive the record's use).
inline API_AttributeRecord NamedRecord(AttributeType type, GS::UniString& name) {
    auto record = platform::ZeroFilled<API_AttributeRecord>();
    record.header.type = type;
    record.header.nameText = &name;
    return record;
}

}  // namespace platform::testing
