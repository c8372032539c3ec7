/*
 * Checks the path LocateSelectionFile answers and what it does to the folder on disk, for reading
 * and for saving. The fixture points the special folder at a temporary one through an environment
 * variable, so the expected paths and created folders stay inside it. The simulated host answers
 * the query for that folder and can be made to fail it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "interop/SelectionFileLocation.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

namespace fs = std::filesystem;

class SelectionFileLocationTest : public ::testing::Test {
protected:
    fs::path Folder() const { return special.Path() / "Graphisoft-Brenk"; }
    fs::path File() const { return Folder() / "BrenkProductManagerData.xml"; }
    // Forward slashes on every platform, the form in which the location's path is compared.
    std::string FileText() const { return File().generic_string(); }

    TempFolder special;
    // The order of members matters: the variable needs the folder's path, and on destruction it is
    // restored before the folder goes.
    ScopedEnvironmentVariable variable{platform::SpecialFolderVariable, special.Path().string()};
    platform::SimulatedArchiCAD host;
    platform::HostScope scope{host};
};

TEST_F(SelectionFileLocationTest, ReadingGivesThePathAndCreatesNothing) {
    const SelectionFileLocation location = LocateSelectionFile(SelectionFileAccess::Read);
    EXPECT_EQ(location.path, FileText());
    EXPECT_FALSE(location.folderExisted);
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(SelectionFileLocationTest, SavingCreatesTheFolderButLeavesTheFileToTheSave) {
    SelectionFileLocation location = LocateSelectionFile(SelectionFileAccess::Save);
    EXPECT_EQ(location.path, FileText());
    EXPECT_FALSE(location.folderExisted) << "tells the state before the creation";
    ASSERT_TRUE(fs::is_directory(Folder()));
    EXPECT_FALSE(fs::exists(File())) << "an empty file would read as a broken one";

    // The second save finds the folder of the first, so folderExisted turns true, and reading the
    // file back shows that locating it did not truncate it.
    WriteTextFile(File(), "kept");
    location = LocateSelectionFile(SelectionFileAccess::Save);
    EXPECT_TRUE(location.folderExisted);
    std::ifstream file(File(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "kept");
    EXPECT_TRUE(LocateSelectionFile(SelectionFileAccess::Read).folderExisted);
}

TEST_F(SelectionFileLocationTest, AFailedSpecialFolderCallGivesNoPathSilently) {
    for (SelectionFileAccess access : {SelectionFileAccess::Read, SelectionFileAccess::Save}) {
        // Armed anew in each round, so that the reading and the saving call both meet the failure.
        host.Log().FailNext(platform::HostOperation::GetSpecialLocation, platform::ErrGeneral);
        const SelectionFileLocation location = LocateSelectionFile(access);
        EXPECT_TRUE(location.path.empty());
        EXPECT_FALSE(location.folderExisted);
    }
    // Without a special folder even the saving access must not create anything.
    EXPECT_FALSE(fs::exists(Folder()));
}

}  // namespace
}  // namespace bpm::testing
