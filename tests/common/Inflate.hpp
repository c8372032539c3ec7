#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bpm::testing {

// Decompresses a zlib stream (a two-byte header, deflate data, the Adler-32 checksum), as PDF
// files hold their FlateDecode streams, so that tests can read them without a library. Nothing
// when the bytes are not a complete, correct stream.
std::optional<std::string> Inflate(std::string_view zlib);

}  // namespace bpm::testing
