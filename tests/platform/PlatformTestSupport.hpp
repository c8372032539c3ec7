#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <system_error>

#include "AttributeRecords.hpp"
#include "TempFolder.hpp"
#include "UniString.hpp"
#include "ZeroFilled.hpp"

namespace platform::testing {

using TempFolder = bpm::testing::TempFolder;

// Sets (or, with no value, unsets) an environment variable and restores it afterwards.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        Apply(value);
    }
    ~ScopedEnvironmentVariable() { Apply(previous_); }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> previous_;
};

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
