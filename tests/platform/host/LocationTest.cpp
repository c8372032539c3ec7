/*
 * Checks paths, folders and the lookup of the special folder. IO::Location edits and compares
 * paths by their text alone, IO::Folder creates entries on disk, and IO::FileSystem passes a
 * special folder's number to the current host. Failures come back as error codes, except for a
 * lookup without a host, which throws. The disk tests work inside a TempFolder, and the special
 * folder tests set their environment variables before they ask, since the answer depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/host/FileSystem.hpp"
#include "platform/host/Folder.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

// For locations whose path can be written as text. A failed conversion is reported as a test
// failure, but the helper still returns whatever path holds.
std::string PathOf(const IO::Location& location) {
    GS::UniString path;
    EXPECT_EQ(location.ToPath(&path), NoError);
    return path.ToUtf8();
}

TEST(LocationTest, AppendsAndDeletesLocalNames) {
    IO::Location location(GS::UniString("/home/user/Graphisoft/BrenkProductManager.apx"));
    EXPECT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.AppendToLocal(IO::Name("Brenk_2014.lib")), NoError);
    EXPECT_EQ(PathOf(location), "/home/user/Graphisoft/Brenk_2014.lib");
    IO::Name last;
    EXPECT_EQ(location.GetLastLocalName(&last), NoError);
    EXPECT_EQ(last.Text(), GS::UniString("Brenk_2014.lib"));

    // A local name is exactly one level. Empty and dot names, and names with either kind of slash,
    // are refused because they would add no level, step upwards or add several.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b"}) {
        EXPECT_EQ(location.AppendToLocal(IO::Name(bad)), ErrBadParameter) << bad;
    }
    // None of the refused names has changed the location.
    EXPECT_EQ(PathOf(location), "/home/user/Graphisoft/Brenk_2014.lib");
}

TEST(LocationTest, APathThatIsNotUtf8HasNoTextButAnErrorCode) {
    // The byte 0xE9 followed by a slash is not UTF-8. The location is made from a filesystem path
    // because GS::UniString would refuse such text.
    const IO::Location location(
        std::filesystem::path("/home/user/Brenk\xE9/BrenkProductManager.apx"));
    // Given a value beforehand to show that a failed ToPath leaves its output alone.
    GS::UniString path("unchanged");
    EXPECT_EQ(location.ToPath(&path), ErrBadParameter);
    EXPECT_EQ(path, GS::UniString("unchanged"));
    IO::Location folder = location;
    // Removing a name works on the path itself and needs no text, so it succeeds. The name then at
    // the end is the malformed one, and asking for it fails.
    EXPECT_EQ(folder.DeleteLastLocalName(), NoError);
    IO::Name last;
    EXPECT_EQ(folder.GetLastLocalName(&last), ErrBadParameter);
}

TEST(LocationTest, NormalisedPathsAreEqual) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // The comparison needs no such files on disk. In the third case ".." cancels "x" and the
    // closing slash is dropped, which gives /a/b; the fourth shows that case counts.
    const Case cases[] = {
        {"/a/b/c.lib", "/a/b/c.lib", true},
        {"/a/./b/c.lib", "/a/b/c.lib", true},
        {"/a/x/../b/", "/a/b", true},
        {"/a/b/c.lib", "/a/b/C.lib", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IO::Location(GS::UniString(c.a)) == IO::Location(GS::UniString(c.b)), c.equal)
            << c.a << " vs " << c.b;
    }
}

TEST(LocationTest, AnEmptyLocationOrTheRootHasNoNameToDelete) {
    IO::Location empty;
    GS::UniString path("unchanged");
    EXPECT_EQ(empty.ToPath(&path), ErrBadParameter);
    EXPECT_EQ(path, GS::UniString("unchanged"));
    EXPECT_EQ(empty.DeleteLastLocalName(), ErrBadParameter);
    // The root is a path but has no local name, so the deletion fails and the location stays "/".
    IO::Location root(GS::UniString("/"));
    EXPECT_EQ(root.DeleteLastLocalName(), ErrBadParameter);
    EXPECT_EQ(PathOf(root), "/");
}

TEST(FolderTest, CreatesFilesAndFoldersItDoesNotContainYet) {
    TempFolder temp;
    IO::Folder folder{IO::Location(temp.Path())};
    ASSERT_EQ(folder.GetStatus(), NoError);
    EXPECT_FALSE(folder.Contains(IO::Name("Graphisoft-Brenk")));
    EXPECT_EQ(folder.CreateFolder(IO::Name("Graphisoft-Brenk")), NoError);
    EXPECT_TRUE(folder.Contains(IO::Name("Graphisoft-Brenk")));
    EXPECT_EQ(folder.CreateFolder(IO::Name("Graphisoft-Brenk")), ErrExists);

    IO::Location inner(temp.Path() / "Graphisoft-Brenk");
    IO::Folder innerFolder(inner);
    EXPECT_EQ(innerFolder.CreateFile(IO::Name("BrenkProductManagerData.xml")), NoError);
    // Puts four bytes into the file so that a second CreateFile which emptied it would show in the
    // size checked below.
    WriteTextFile(temp.Path() / "Graphisoft-Brenk" / "BrenkProductManagerData.xml", "kept");
    EXPECT_EQ(innerFolder.CreateFile(IO::Name("BrenkProductManagerData.xml")), ErrExists);
    EXPECT_EQ(std::filesystem::file_size(temp.Path() / "Graphisoft-Brenk" /
                                         "BrenkProductManagerData.xml"),
              4u);

    IO::Folder missing{IO::Location(temp.Path() / "missing")};
    EXPECT_EQ(missing.GetStatus(), ErrNotFound);
    // CreateFile does not make the missing folder on the way; it fails with ErrIO, where GetStatus
    // says ErrNotFound.
    EXPECT_EQ(missing.CreateFile(IO::Name("x.xml")), ErrIO);
    EXPECT_EQ(folder.CreateFile(IO::Name("a/b")), ErrBadParameter);
}

TEST(SpecialFolderTest, TheEnvironmentVariableNamesFolderSix) {
    TempFolder temp;
    // The test creates neither "special" nor "six", so the lookup itself has to make both levels.
    const std::filesystem::path named = temp.Path() / "special" / "six";
    ScopedEnvironmentVariable variable(SpecialFolderVariable, named.string());
    SimulatedArchiCAD host;
    // The static lookup takes no host argument, so the simulator must be installed as the current
    // host first.
    HostScope scope(host);

    IO::Location location;
    ASSERT_EQ(IO::FileSystem::GetSpecialLocation(6, &location), NoError);
    EXPECT_EQ(location, IO::Location(named));
    EXPECT_TRUE(std::filesystem::is_directory(named));
    // The variable stands for folder 6 alone; number 5 is refused although the variable is set.
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(5, &location), ErrBadParameter);
    EXPECT_EQ(host.Log().Calls().front().ToString(), "GetSpecialLocation(number=6) -> NoError");
}

TEST(SpecialFolderTest, WithoutTheVariableFolderSixLiesInTheUsersConfiguration) {
    TempFolder temp;
    // std::nullopt stands for a variable that is not set at all, as opposed to one set to empty
    // text.
    ScopedEnvironmentVariable variable(SpecialFolderVariable, std::nullopt);
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", temp.Path().string());
    SimulatedArchiCAD host;

    IO::Location location;
    // Asked of the simulator directly, so no HostScope is needed.
    ASSERT_EQ(host.GetSpecialLocation(6, &location), NoError);
    EXPECT_EQ(location, IO::Location(temp.Path() / "archicad-simulator"));
}

TEST(SpecialFolderTest, WithOnlyHomeSetFolderSixLiesInItsConfigurationFolder) {
    TempFolder temp;
    ScopedEnvironmentVariable variable(SpecialFolderVariable, std::nullopt);
    ScopedEnvironmentVariable config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnvironmentVariable home("HOME", temp.Path().string());
    SimulatedArchiCAD host;

    IO::Location location;
    ASSERT_EQ(host.GetSpecialLocation(6, &location), NoError);
    // Without XDG_CONFIG_HOME the folder is looked for under .config in HOME, and it is created
    // there if need be.
    EXPECT_EQ(location, IO::Location(temp.Path() / ".config" / "archicad-simulator"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / ".config" / "archicad-simulator"));

    // An empty variable counts as none.
    ScopedEnvironmentVariable emptyConfig("XDG_CONFIG_HOME", "");
    ASSERT_EQ(host.GetSpecialLocation(6, &location), NoError);
    EXPECT_EQ(location, IO::Location(temp.Path() / ".config" / "archicad-simulator"));
}

TEST(SpecialFolderTest, AskingWithoutAHostIsAClearError) {
    IO::Location location;
    // No HostScope is open in this test, so the call has no host to ask and throws instead of
    // returning a code.
    EXPECT_THROW(IO::FileSystem::GetSpecialLocation(6, &location), NoHostError);
}

}  // namespace
}  // namespace bpm::testing
