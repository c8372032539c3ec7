/*
 * Checks the text form of an injected host failure, an operation with an optional "=code" and an
 * optional "@call", and its effect on a simulated host. One table parses accepted texts and writes
 * them back, another expects refused texts to throw with a telling message. The last test hands
 * parsed failures to a host's log and then calls the host to see which calls fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/archicad_sim/FailureInjection.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace bpm::testing {
namespace {

using namespace platform;
using platform::sim::FailureInjection;
using platform::sim::ParseFailureInjection;

struct ParsedInjection {
    std::string name;
    std::string text;
    FailureInjection failure;
    std::string written;  // ToString
};

void PrintTo(const ParsedInjection& value, std::ostream* out) {
    *out << value.name;
}

class ParsedInjectionTest : public ::testing::TestWithParam<ParsedInjection> {};

TEST_P(ParsedInjectionTest, ReadsAndWritesTheForm) {
    const FailureInjection failure = ParseFailureInjection(GetParam().text);
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_EQ(ToString(failure), GetParam().written);
    // The written form must parse to the same failure, even where it differs from the text first
    // read.
    EXPECT_EQ(ParseFailureInjection(ToString(failure)), failure);
}

// A missing code means ErrGeneral and a missing call number means every call. A number that has a
// name is written by that name, so 0x80bb0003 comes back as ErrNotFound; -2 has none and is
// written as its 32 bits, 0xFFFFFFFE.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParsedInjectionTest,
    ::testing::Values(
        ParsedInjection{
            "EveryCall", "GLIB", {HostOperation::GetLibraries, ErrGeneral, {}}, "GLIB=ErrGeneral"},
        ParsedInjection{"NamedCodeOnOneCall",
                        "CreateAttribute=ErrAttributeExists@2",
                        {HostOperation::CreateAttribute, ErrAttributeExists, 2},
                        "CreateAttribute=ErrAttributeExists@2"},
        ParsedInjection{"HexadecimalCode",
                        "Report=0x80bb0003",
                        {HostOperation::Report, ErrNotFound, {}},
                        "Report=ErrNotFound"},
        ParsedInjection{
            "UnnamedCode", "STBX=-2@1", {HostOperation::SetToolbox, -2, 1}, "STBX=0xFFFFFFFE@1"}),
    [](const ::testing::TestParamInfo<ParsedInjection>& info) { return info.param.name; });

struct RefusedInjection {
    std::string name;
    std::string text;
    std::string message;
};

void PrintTo(const RefusedInjection& value, std::ostream* out) {
    *out << value.name;
}

class RefusedInjectionTest : public ::testing::TestWithParam<RefusedInjection> {};

TEST_P(RefusedInjectionTest, SaysWhatIsWrong) {
    try {
        ParseFailureInjection(GetParam().text);
        // Reached only when the parser accepts the text. An exception of another type is not
        // caught below and fails the test as well.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), ::testing::StartsWith(GetParam().message));
    }
}

// 0x1FFFFFFFF needs 33 bits and is refused rather than cut to 32. For "=@" the message is about
// the empty operation, though its code and call number are empty too.
INSTANTIATE_TEST_SUITE_P(
    Forms, RefusedInjectionTest,
    ::testing::Values(
        RefusedInjection{"UnknownOperation", "GetLibraries",
                         "not a host operation: \"GetLibraries\" (one of Report, RegisterMenu, "},
        RefusedInjection{"Empty", "", "not a host operation: \"\""},
        RefusedInjection{"CallZero", "GLIB@0", "not a call number from 1: \"0\" in \"GLIB@0\""},
        RefusedInjection{"CallNotANumber", "GLIB@first", "not a call number from 1: \"first\""},
        RefusedInjection{"UnknownCode", "GLIB=Nope", "not an error code: \"Nope\""},
        RefusedInjection{"CodeTooLarge", "GLIB=0x1FFFFFFFF", "not an error code: \"0x1FFFFFFFF\""},
        RefusedInjection{"SuccessByName", "SETD=NoError",
                         "\"NoError\" is no error in \"SETD=NoError\""},
        RefusedInjection{"SuccessByNumber", "GLIB=0@2", "\"0\" is no error in \"GLIB=0@2\""},
        RefusedInjection{"NothingNamed", "=@", "not a host operation: \"\" in \"=@\" (one of "},
        RefusedInjection{"CodeMissing", "GLIB=@1", "no error code after \"=\" in \"GLIB=@1\""},
        RefusedInjection{"CallMissing", "GLIB@", "not a call number from 1: \"\" in \"GLIB@\""}),
    [](const ::testing::TestParamInfo<RefusedInjection>& info) { return info.param.name; });

TEST(FailureInjectionTest, AnsweredByTheLogOnEveryCallOrOnlyOnTheNumberedOne) {
    SimulatedArchiCAD host;
    Inject(ParseFailureInjection("STBX=ErrCancelled@2"), host.Log());
    // No code and no number: both OpenToolSettings calls below must answer ErrGeneral.
    Inject(ParseFailureInjection("SETD"), host.Log());
    API_ToolboxItem wall{};
    wall.type = ElementType::Wall;
    EXPECT_EQ(host.SetToolbox(wall), NoError);
    EXPECT_EQ(host.SetToolbox(wall), ErrCancelled);
    // The third call succeeds again, so "@2" means the second call alone and not every call from
    // it on.
    EXPECT_EQ(host.SetToolbox(wall), NoError);
    EXPECT_EQ(host.OpenToolSettings(wall), ErrGeneral);
    EXPECT_EQ(host.OpenToolSettings(wall), ErrGeneral);
}

}  // namespace
}  // namespace bpm::testing
