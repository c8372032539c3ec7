/*
 * Checks that text echoed into a message stays on one line, shows control characters and bytes
 * that are not UTF-8 as escapes, and is cut at a given number of characters with a note of how
 * many were left out. EscapeControls does the escaping without the cut.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/EchoText.hpp"

namespace bpm::testing {
namespace {

struct EchoCase {
    const char* name;
    std::string text;
    // Counts characters of the original, not bytes or the length of the escapes: four line breaks
    // with a limit of 2 give two escapes and "(2 more characters)".
    std::size_t characters;
    std::string echoed;
};

void PrintTo(const EchoCase& value, std::ostream* out) {
    *out << value.name;
}

class EchoTextTest : public ::testing::TestWithParam<EchoCase> {};

TEST_P(EchoTextTest, StaysOnOneLineAndWithinItsLength) {
    EXPECT_EQ(valkor::EchoText(GetParam().text, GetParam().characters), GetParam().echoed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EchoTextTest,
    ::testing::Values(
        EchoCase{"PlainAndAccented", "Tégla 30 \\ C:", 40, "Tégla 30 \\ C:"},
        EchoCase{"LineBreaksAndTabs", "a\nb\r\tc", 40, "a\\nb\\r\\tc"},
        // Clear the screen, move the cursor home: the terminal must see neither.
        EchoCase{"TerminalControls", "\x1b[2J\x1b[H\a\x7f", 40, "\\x1B[2J\\x1B[H\\x07\\x7F"},
        EchoCase{"NulInside", std::string("a\0b", 3), 40, "a\\x00b"},
        EchoCase{"C1ControlInUtf8",
                 "x\xc2\x9b"
                 "31m",
                 40, "x\\u009B31m"},
        EchoCase{"NotUtf8", "f\xff\xc3", 40, "f\\xFF\\xC3"},
        EchoCase{"CutAtCharacters", "árvíztűrő", 3, "árv… (6 more characters)"},
        EchoCase{"OneLeftOut", "abcd", 3, "abc… (1 more character)"},
        EchoCase{"ExactlyTheLength", "abc", 3, "abc"},
        EchoCase{"EscapesCountAsOneCharacter", "\n\n\n\n", 2, "\\n\\n… (2 more characters)"}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return info.param.name; });

TEST(EscapeControlsTest, CutsNothing) {
    const std::string longText(1000, 'x');
    EXPECT_EQ(valkor::EscapeControls(longText + "\n"), longText + "\\n");
}

}  // namespace
}  // namespace bpm::testing
