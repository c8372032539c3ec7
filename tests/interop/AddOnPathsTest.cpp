/*
 * Checks how the add-on finds its own folder and builds the paths of its data files, and how
 * failures on the way surface as exceptions. The folder comes from the module location that the
 * simulated host reports, so most tests place the module first and then call AddOnFolder or
 * DataFilePath. Two steps can fail, the host's location call and the conversion to a path, and the
 * exception's code and operation name tell them apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interop/AddOnPaths.hpp"
#include "interop/GSException.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "support/ValkorException.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::interop;

class AddOnPathsTest : public ::testing::Test {
protected:
    // A test that skips this runs against a host that knows no module location.
    void PlaceModuleAt(const std::filesystem::path& module) {
        host.Environment().SetOwnLocation(IO::Location(module));
    }

    // The code of the GSException the call throws; 0 when it throws none.
    template <class Call>
    static std::int32_t ThrownCode(Call call) {
        try {
            call();
        } catch (const GSException& error) {
            // The text is the same for each GSException, so callers have to tell failures apart by
            // the code. Another exception type is not caught here and fails the test.
            EXPECT_STREQ(error.what(), "Error in GS call!");
            return error.ErrorCode();
        }
        return 0;
    }

    // Must stay declared before scope, which is built from it: members are destroyed in reverse
    // order, so the scope ends while the host still exists.
    platform::SimulatedArchiCAD host;
    platform::HostScope scope{host};
};

TEST_F(AddOnPathsTest, TheFolderIsTheModulesFolderAndDataFilesJoinWithASlash) {
    const TempFolder temporary;
    // The space and the non-ASCII letter show that the folder comes back as intact UTF-8.
    const std::filesystem::path folder = temporary / "Brenk modul Ő";
    PlaceModuleAt(folder / BPM_ADDON_FILE_NAME);
    const std::string expected =
        std::string(reinterpret_cast<const char*>(folder.generic_u8string().c_str()));

    EXPECT_EQ(AddOnFolder(), expected);
    EXPECT_EQ(DataFilePath("brenk_attributes.xml"), expected + "/brenk_attributes.xml");
    EXPECT_EQ(DataFilePath(std::string("Brenk_product_DB_Current.xml")),
              expected + "/Brenk_product_DB_Current.xml");
}

// This overload takes the folder as an argument and needs no host, hence the plain TEST. The slash
// is added even after an empty folder, and existing backslashes are kept.
TEST(DataFilePathTest, AFolderAndANameJoinWithASlashWhateverTheFoldersSeparator) {
    EXPECT_EQ(DataFilePath("/data/sample", "brenk_attributes.xml"),
              "/data/sample/brenk_attributes.xml");
    EXPECT_EQ(DataFilePath("C:\\Brenk", "Brenk_2014.lib"), "C:\\Brenk/Brenk_2014.lib");
    EXPECT_EQ(DataFilePath("", "x.xml"), "/x.xml");
}

// The second call succeeds because FailNext covers a single call, so an earlier failure must not
// linger.
TEST_F(AddOnPathsTest, AFailedOwnLocationCallThrowsWithTheHostsCode) {
    PlaceModuleAt(std::filesystem::path("/modules") / BPM_ADDON_FILE_NAME);
    host.Log().FailNext(platform::HostOperation::GetOwnLocation, platform::ErrGeneral);
    EXPECT_EQ(ThrownCode([] { AddOnFolder(); }), platform::ErrGeneral);
    EXPECT_EQ(ThrownCode([] { DataFilePath("brenk_attributes.xml"); }), 0)
        << "the failure was for one call only";
}

// Without a placed module the host answers ErrNotFound. The second check catches the failure as
// ValkorException, for callers that handle only that type.
TEST_F(AddOnPathsTest, AHostWithoutModuleLocationThrowsAValkorException) {
    EXPECT_EQ(ThrownCode([] { DataFilePath("Brenk_2014.lib"); }), platform::ErrNotFound);
    EXPECT_THROW(AddOnFolder(), ValkorException);
}

TEST_F(AddOnPathsTest, TheExceptionNamesTheOperationThatFailed) {
    const auto operation = [](auto call) {
        try {
            call();
        } catch (const GSException& error) {
            return error.Operation();
        }
        return std::string("nothing thrown");
    };
    // The first failure comes from the host call. The second placement is a bare file name, where
    // the host call succeeds and the conversion to a path fails.
    PlaceModuleAt(std::filesystem::path("/modules") / BPM_ADDON_FILE_NAME);
    host.Log().FailNext(platform::HostOperation::GetOwnLocation, platform::ErrGeneral);
    EXPECT_EQ(operation([] { AddOnFolder(); }), "GetOwnLocation");
    PlaceModuleAt(BPM_ADDON_FILE_NAME);
    EXPECT_EQ(operation([] { AddOnFolder(); }), "IO::Location::ToPath");
}

// A file name alone has no parent folder, so the conversion is refused with ErrBadParameter and no
// empty folder is returned.
TEST_F(AddOnPathsTest, ALocationThatLeavesNoFolderFailsThePathConversion) {
    PlaceModuleAt(BPM_ADDON_FILE_NAME);
    EXPECT_EQ(ThrownCode([] { AddOnFolder(); }), platform::ErrBadParameter);
}

}  // namespace
}  // namespace bpm::testing
