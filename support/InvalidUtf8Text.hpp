#pragma once

#include <utf8.h>

#include <cstdint>
#include <string>
#include <utility>

namespace valkor {

// Malformed UTF-8 in a data file or its path, with a message that names them. Still a
// utf8::invalid_utf8, so that whoever catches utfcpp's exceptions catches it too.
class InvalidUtf8Text : public utf8::invalid_utf8 {
public:
    InvalidUtf8Text(std::uint8_t octet, std::string message)
        : utf8::invalid_utf8(octet), message(std::move(message)) {}

    // Of one of utfcpp's exceptions, keeping its octet where it has one.
    static InvalidUtf8Text Of(const utf8::exception& error, std::string message) {
        const auto* invalid = dynamic_cast<const utf8::invalid_utf8*>(&error);
        return {invalid != nullptr ? invalid->utf8_octet() : std::uint8_t{0}, std::move(message)};
    }

    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

// The message of a load that met malformed UTF-8 in the file at `path`: the file, and the line
// and column (in characters, from 1) of its first malformed sequence when the file is UTF-8 as
// read from disk now ("Invalid UTF-8 in PATH at line L, column C"); the file alone otherwise.
std::string InvalidUtf8Message(const std::string& path);

}  // namespace valkor
