/*
 * Tests library parts from the manifest text to the host calls that serve them.
 * ParseLibraryManifest turns JSON into parts, AddLibrary loads them into the project from a file,
 * and the search and lookup calls then answer with a part index, a location and parameters. Part
 * indexes start at 1 and run on across libraries in the order they were added, while 0 stands for
 * no part. Locations and parameter lists returned by the host belong to the caller.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/FixedText.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/LibraryManifest.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

using ::testing::HasSubstr;

// The second part leaves out its sizes and parameters, which are optional; file and id are
// required.
constexpr const char* BrenkManifest = R"({
  "parts": [
    { "file": "Kemeny_D20.gsm", "id": "{11111111-1111-4111-8111-111111111111}", "a": 0.2, "b": 0.25,
      "parameters": [ { "name": "material", "value": "Tégla" }, { "name": "height", "value": 1.5 } ] },
    { "file": "Cserep_Hodos.gsm", "id": "{22222222-2222-4222-8222-222222222222}" }
  ]
})";

TEST(LibraryManifestTest, ReadsThePartsInFileOrder) {
    std::optional<std::vector<LibraryPart>> parts = ParseLibraryManifest(BrenkManifest);
    ASSERT_TRUE(parts.has_value());
    ASSERT_EQ(parts->size(), 2u);
    const LibraryPart& kemeny = (*parts)[0];
    EXPECT_EQ(kemeny.file, GS::UniString("Kemeny_D20.gsm"));
    EXPECT_EQ(kemeny.uniqueId, "{11111111-1111-4111-8111-111111111111}");
    EXPECT_EQ(kemeny.a, 0.2);
    EXPECT_EQ(kemeny.b, 0.25);
    ASSERT_EQ(kemeny.parameters.size(), 2u);
    // The kind follows from the JSON value: a string becomes a text parameter and a number becomes
    // a number parameter.
    EXPECT_EQ(kemeny.parameters[0].kind, ParameterKind::Text);
    EXPECT_EQ(ParameterText(kemeny.parameters[0]), GS::UniString("Tégla"));
    EXPECT_EQ(kemeny.parameters[1].kind, ParameterKind::Number);
    EXPECT_EQ(kemeny.parameters[1].number, 1.5);
    EXPECT_EQ((*parts)[1].a, 0.0);
    EXPECT_TRUE((*parts)[1].parameters.empty());
}

// Such text gives an empty optional instead of an exception, so a library file of another format
// can still be added. Even valid JSON counts as no manifest when it is an array.
TEST(LibraryManifestTest, ATextThatDoesNotOpenAnObjectIsNoManifest) {
    EXPECT_FALSE(ParseLibraryManifest("").has_value());
    EXPECT_FALSE(ParseLibraryManifest("GSM binary container").has_value());
    EXPECT_FALSE(ParseLibraryManifest("[1, 2]").has_value());
}

// Once the text opens an object it is taken for a manifest, and from then on a mistake throws an
// error that names the cause.
TEST(LibraryManifestTest, FaultsAreNamed) {
    // One character more than the 255 a file name may have.
    const std::string longName(256, 'x');
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {R"({ "parts": [ )", "not well-formed"},
        {R"({ "part": [] })", "\"parts\""},
        {R"({ "parts": [ { "id": "x" } ] })", "\"file\""},
        {R"({ "parts": [ { "file": "a/b.gsm", "id": "x" } ] })", "'/'"},
        {R"({ "parts": [ { "file": ")" + longName + R"(", "id": "x" } ] })", "255"},
        {R"({ "parts": [ { "file": "a.gsm" } ] })", "\"id\""},
        {R"({ "parts": [ { "file": "a.gsm", "id": "ő" } ] })", "ASCII"},
        {R"({ "parts": [ { "file": "a.gsm", "id": "x", "a": "wide" } ] })", "\"a\""},
        {R"({ "parts": [ { "file": "a.gsm", "id": "x", "parameters": [ { "name": "p", "value": [] } ] } ] })",
         "number or a text"},
        {R"({ "parts": [ { "file": "a.gsm", "id": "x" }, { "file": "a.gsm", "id": "y" } ] })",
         "twice"},
    };
    for (const Case& c : cases) {
        try {
            ParseLibraryManifest(c.text);
            // Reached just when parsing did not throw, which is a failure for each of these cases.
            ADD_FAILURE() << "no fault found in " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
        }
    }
}

class LibraryTest : public ::testing::Test {
protected:
    // Writes the manifest to disk but does not add it, so each test decides when the host gets the
    // library.
    LibraryTest() {
        WriteTextFile(LibraryPath(), BrenkManifest);
        library = IO::Location(LibraryPath());
    }

    std::filesystem::path LibraryPath() const { return folder / "Brenk_2014.lib"; }

    // Searches with both options off; the attached location is deleted here.
    GSErrCode Search(const char* file, API_LibraryPartRecord* record, bool ignoreCase = false,
                     bool reportDuplicates = false) {
        *record = {};
        CopyToFixedField(GS::UniString(file), record->fileName);
        GSErrCode result = host.SearchLibraryPart(record, ignoreCase, reportDuplicates);
        // Takes ownership of the new location and frees the one from the previous search. After a
        // failed search it is null. The pointer in the record stays usable until the next Search.
        attached.reset(record->location);
        return result;
    }

    // Has to be declared before the other members, so that it is destroyed last and the files
    // outlive the host that was given them.
    TempFolder folder;
    IO::Location library;
    SimulatedArchiCAD host;
    std::unique_ptr<IO::Location> attached;
};

TEST_F(LibraryTest, PartsOfAnAddedManifestAreFoundByFileName) {
    ASSERT_EQ(host.AddLibrary(library), NoError);
    API_LibraryPartRecord record;

    ASSERT_EQ(Search("Cserep_Hodos.gsm", &record), NoError);
    // Second in the manifest, counted from one.
    EXPECT_EQ(record.index, 2);
    EXPECT_STREQ(record.uniqueId, "{22222222-2222-4222-8222-222222222222}");
    ASSERT_NE(attached, nullptr);
    IO::Location expected = library;
    expected.AppendToLocal(IO::Name("Cserep_Hodos.gsm"));
    EXPECT_EQ(*attached, expected);

    // The extension is part of the name, so leaving it out finds nothing. The index is reset to 0
    // and does not keep the 2 of the earlier hit.
    EXPECT_EQ(Search("Kemeny_D20", &record), ErrNotFound);
    EXPECT_EQ(record.index, 0);
    EXPECT_EQ(attached, nullptr);
    EXPECT_EQ(Search("kemeny_d20.gsm", &record), ErrNotFound);
    EXPECT_EQ(Search("kemeny_d20.gsm", &record, true), NoError);
    EXPECT_EQ(record.index, 1);
    // The record returns the spelling of the library, not the lower-case text that was searched
    // for.
    EXPECT_EQ(FixedFieldText(record.fileName), GS::UniString("Kemeny_D20.gsm"));
}

TEST_F(LibraryTest, ANameInTwoLibrariesGivesTheFirstOrAnAmbiguity) {
    WriteTextFile(
        folder / "Other.lib",
        R"({ "parts": [ { "file": "Extra.gsm", "id": "e" }, { "file": "Kemeny_D20.gsm", "id": "k2" } ] })");
    ASSERT_EQ(host.AddLibrary(library), NoError);
    ASSERT_EQ(host.AddLibrary(IO::Location(folder / "Other.lib")), NoError);
    API_LibraryPartRecord record;

    ASSERT_EQ(Search("Extra.gsm", &record), NoError);
    // The first library holds parts 1 and 2, so the first part of the second library is 3.
    EXPECT_EQ(record.index, 3);
    ASSERT_EQ(Search("Kemeny_D20.gsm", &record), NoError);
    EXPECT_EQ(record.index, 1);
    // Without the duplicate option the part added first wins. With it, the same search is refused
    // and gives no index.
    EXPECT_EQ(Search("Kemeny_D20.gsm", &record, false, true), ErrAmbiguous);
    EXPECT_EQ(record.index, 0);
}

TEST_F(LibraryTest, LibrariesInUseAreListedOnceInTheOrderAdded) {
    WriteTextFile(folder / "Opaque.lib", "not a manifest");
    WriteTextFile(folder / "Broken.lib", R"({ "parts": [ { "file": "x.gsm" } ] })");

    // The content is no manifest, so the library is accepted but contributes no parts.
    EXPECT_EQ(host.AddLibrary(IO::Location(folder / "Opaque.lib")), NoError);
    EXPECT_EQ(host.AddLibrary(library), NoError);
    // The extra "." leads to the same file. The call succeeds, but the library is not listed a
    // second time.
    EXPECT_EQ(host.AddLibrary(IO::Location(folder.Path() / "." / "Brenk_2014.lib")), NoError);
    EXPECT_EQ(host.AddLibrary(IO::Location(folder / "Missing.lib")), ErrNotFound);
    EXPECT_EQ(host.AddLibrary(IO::Location(folder / "Broken.lib")), ErrBadParameter);
    // Reads the last logged call, so it must stay right after the broken library was added. The
    // note passes on the parser's message about the missing id.
    EXPECT_THAT(host.Log().Calls().back().note, HasSubstr("\"id\""));

    std::vector<API_LibraryInfo> libraries;
    ASSERT_EQ(host.GetLibraries(&libraries), NoError);
    ASSERT_EQ(libraries.size(), 2u);
    EXPECT_EQ(libraries[0].location, IO::Location(folder / "Opaque.lib"));
    EXPECT_EQ(libraries[1].location, library);
    EXPECT_EQ(libraries[1].name, GS::UniString("Brenk_2014.lib"));
    // Both parts come from the Brenk manifest; the opaque library added none and the broken one
    // was rejected as a whole.
    EXPECT_EQ(host.Project().library.Parts().size(), 2u);
}

TEST_F(LibraryTest, GetLibraryPartFillsTheRecordOfAnIndex) {
    ASSERT_EQ(host.AddLibrary(library), NoError);
    auto record = platform::ZeroFilled<API_LibraryPartRecord>();
    record.index = 1;
    ASSERT_EQ(host.GetLibraryPart(&record), NoError);
    // The record carries a plain pointer that the caller has to delete, so it is put under a smart
    // pointer before the checks.
    std::unique_ptr<IO::Location> location(record.location);
    EXPECT_STREQ(record.uniqueId, "{11111111-1111-4111-8111-111111111111}");
    EXPECT_NE(location, nullptr);

    auto unknown = platform::ZeroFilled<API_LibraryPartRecord>();
    // One past the two parts of the library. The lookup fails and leaves no location to free.
    unknown.index = 3;
    EXPECT_EQ(host.GetLibraryPart(&unknown), ErrNotFound);
    EXPECT_EQ(unknown.location, nullptr);
}

TEST_F(LibraryTest, ParametersComeAsANewListTheCallerReleases) {
    ASSERT_EQ(host.AddLibrary(library), NoError);
    const std::size_t before = GS::LiveHandleCount();
    // Starting values that no part here has, so the checks below prove that the call wrote its
    // results.
    double a = -1;
    double b = -1;
    std::int32_t count = -1;
    GS::Handle list = nullptr;

    ASSERT_EQ(host.GetLibraryPartParameters(1, &a, &b, &count, &list), NoError);
    EXPECT_EQ(a, 0.2);
    EXPECT_EQ(b, 0.25);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(GS::HandleItemCount<API_Parameter>(list), 2u);
    // One new handle holds the whole list, however many parameters are in it.
    EXPECT_EQ(GS::LiveHandleCount(), before + 1);
    EXPECT_EQ(host.ReleaseParameterList(&list), NoError);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(GS::LiveHandleCount(), before);

    // An unknown index leaves the outputs as they were: the list is still null from the release
    // and the count is still 2 from the earlier call.
    EXPECT_EQ(host.GetLibraryPartParameters(9, &a, &b, &count, &list), ErrNotFound);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(count, 2);
}

TEST(LibraryRecordTest, TheFileNameFieldHolds256Units) {
    auto record = platform::ZeroFilled<API_LibraryPartRecord>();
    // One unit is needed for the terminator, so 255 characters fit and 256 are refused. After the
    // refusal the field still reads back as a terminated text of 255 units.
    EXPECT_EQ(std::size(record.fileName), 256u);
    EXPECT_TRUE(CopyToFixedField(GS::UniString(std::string(255, 'a')), record.fileName));
    EXPECT_FALSE(CopyToFixedField(GS::UniString(std::string(256, 'b')), record.fileName));
    EXPECT_EQ(FixedFieldText(record.fileName).GetLength(), 255u);
}

}  // namespace
}  // namespace bpm::testing
