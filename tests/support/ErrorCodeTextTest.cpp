/*
 * Checks that an error code is written as eight upper-case hexadecimal digits of its unsigned
 * bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/ErrorCodeText.hpp"

namespace bpm::testing {
namespace {

TEST(ErrorCodeText, EightUpperCaseDigitsOfTheUnsignedCode) {
    // Small codes are padded with zeros and negative ones show their two's complement, so -1
    // becomes 0xFFFFFFFF.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "error code 0x00000000"},
        {0x2A, "error code 0x0000002A"},
        {static_cast<std::int32_t>(0x8106012DU), "error code 0x8106012D"},
        {-1, "error code 0xFFFFFFFF"},
        {0x7FFFFFFF, "error code 0x7FFFFFFF"},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(valkor::ErrorCodeText(code), text) << code;
    }
}

}  // namespace
}  // namespace bpm::testing
