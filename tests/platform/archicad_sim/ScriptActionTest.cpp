/*
 * Checks how one line of a script becomes an action or an error. Accepted lines are compared with
 * a whole ScriptAction, and lines without an action with an empty optional; refused lines must
 * throw a ScriptError that carries the line number and the exact message. The line number is an
 * argument of the parser, so each suite passes a fixed one and expects it back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/archicad_sim/ScriptAction.hpp"

namespace bpm::testing {
namespace {

using platform::sim::ActionKind;
using platform::sim::ParseScriptLine;
using platform::sim::ScriptAction;
using platform::sim::ScriptError;

struct ParsedLine {
    std::string name;
    std::string text;
    // Empty for a line that asks for nothing, such as a blank one or a comment; that is a valid
    // result and not an error.
    std::optional<ScriptAction> action;
};

void PrintTo(const ParsedLine& value, std::ostream* out) {
    *out << value.name;
}

class ParsedLineTest : public ::testing::TestWithParam<ParsedLine> {};

TEST_P(ParsedLineTest, GivesTheAction) {
    EXPECT_EQ(ParseScriptLine(GetParam().text, 4), GetParam().action);
}

// Builds the expected action. The 4 has to match the line number that GivesTheAction passes to the
// parser, or every row with an action fails. Arguments left out stay 0 or empty, as the parser
// must leave them too.
ScriptAction Action(ActionKind kind, std::int16_t number = 0, std::int16_t entry = 0,
                    std::string file = {}) {
    return {4, kind, number, entry, std::move(file)};
}

// A carriage return counts as a blank, so lines ending in CR LF parse alike. A screenshot's file
// name keeps its inner blank and loses the outer ones: "  out/a dialog.png " gives "out/a
// dialog.png".
INSTANTIATE_TEST_SUITE_P(
    Lines, ParsedLineTest,
    ::testing::Values(ParsedLine{"Blank", "  \t\r", std::nullopt},
                      ParsedLine{"Comment", "  # menu 31666", std::nullopt},
                      ParsedLine{"Menu", "menu 31666", Action(ActionKind::Menu, 31666)},
                      ParsedLine{"BlanksAround", "\t click   21  \r",
                                 Action(ActionKind::Click, 21)},
                      ParsedLine{"Pick", "pick 13 2", Action(ActionKind::Pick, 13, 2)},
                      ParsedLine{"Dialog", "dialog", Action(ActionKind::Dialog)},
                      ParsedLine{"ScreenshotKeepsTheRestOfTheLine", "screenshot  out/a dialog.png ",
                                 Action(ActionKind::Screenshot, 0, 0, "out/a dialog.png")}),
    [](const ::testing::TestParamInfo<ParsedLine>& info) { return info.param.name; });

struct RefusedLine {
    std::string name;
    std::string text;
    std::string message;
};

void PrintTo(const RefusedLine& value, std::ostream* out) {
    *out << value.name;
}

class RefusedLineTest : public ::testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedLineTest, NamesTheLineAndTheFault) {
    try {
        ParseScriptLine(GetParam().text, 7);
        FAIL() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.Line(), 7);
        // The right side is a std::string, so this compares the characters and not the pointer
        // that what() returns.
        EXPECT_EQ(error.what(), "line 7: " + GetParam().message);
    }
}

// The argument count is checked with its own message, apart from the values. Numbers must fill the
// whole word, so "31666x" is refused, and must fit std::int16_t: 32768 is one above its maximum of
// 32767. A lone blank after "screenshot" does not count as a file name.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedLineTest,
    ::testing::Values(
        RefusedLine{"UnknownAction", "klick 1",
                    "unknown action \"klick\" (menu, click, pick, dialog or screenshot)"},
        RefusedLine{"ActionsAreLowerCase", "Menu 31666",
                    "unknown action \"Menu\" (menu, click, pick, dialog or screenshot)"},
        RefusedLine{"MissingItem", "click", "click takes an item number, not 0 argument(s)"},
        RefusedLine{"MissingEntry", "pick 13",
                    "pick takes an item number and an entry number, not 1 argument(s)"},
        RefusedLine{"SurplusArgument", "dialog 2", "dialog takes no argument, not 1 argument(s)"},
        RefusedLine{"NotANumber", "click one", "not an item number: \"one\""},
        RefusedLine{"TrailingText", "menu 31666x", "not a menu resource number: \"31666x\""},
        RefusedLine{"EntryZero", "pick 13 0", "not an entry number from 1: \"0\""},
        RefusedLine{"ItemTooLarge", "click 32768", "not an item number: \"32768\""},
        RefusedLine{"NegativeItem", "click -1", "not an item number: \"-1\""},
        RefusedLine{"ScreenshotWithoutFile", "screenshot ", "screenshot takes the file to write"}),
    [](const ::testing::TestParamInfo<RefusedLine>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
