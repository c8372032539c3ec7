/*
 * Checks what crosses a host's function table, with a simulator or a throwing host at its far end.
 * ExportHost turns a host into a BPM_HostFunctions table and ImportedHost makes a host of that
 * table again, so a call on the wrapper ends in the first host. ReceiveModuleHost takes such a
 * table for a module, and RunWithModuleHost makes it the current host while one entry runs. What
 * arrived is read from the simulator's environment, project and log. The host is declared before
 * the table or wrapper built on it, so it outlives them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <stdexcept>
#include <string>

#include "platform/host/AddOnInterface.hpp"
#include "platform/host/ExportedHost.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/ImportedHost.hpp"
#include "platform/host/ModuleHost.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tests/platform/host/ThrowingHost.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

using ::testing::HasSubstr;

TEST(AddOnInterfaceTest, AnExportedAndReimportedHostCallsTheSameHost) {
    SimulatedArchiCAD simulator;
    simulator.Environment().SetOwnLocation(IO::Location(std::filesystem::path("/m/Add.apx")));
    simulator.Environment().SetOwnResourceModule(7);
    ImportedHost imported(ExportHost(simulator));

    EXPECT_EQ(imported.Report("hello", true), NoError);
    IO::Location own;
    EXPECT_EQ(imported.GetOwnLocation(&own), NoError);
    EXPECT_EQ(own, IO::Location(std::filesystem::path("/m/Add.apx")));
    EXPECT_EQ(imported.OwnResourceModule(), 7);
    API_ToolboxItem item{};
    item.type = ElementType::Slab;
    EXPECT_EQ(imported.SetToolbox(item), NoError);
    // The null pointer is passed on to the simulator, which refuses it itself; the log below has
    // an entry for this call.
    EXPECT_EQ(imported.GetLibraryPart(nullptr), ErrBadParameter) << "the host's own answer";

    ASSERT_EQ(simulator.Environment().Reports().size(), 1u);
    EXPECT_EQ(simulator.Environment().Reports()[0].text, "hello");
    EXPECT_TRUE(simulator.Environment().Reports()[0].alert);
    EXPECT_EQ(simulator.Project().toolbox, ElementType::Slab);
    // SetToolbox appears in the log as "STBX", and the comparison also fixes the order of the
    // calls.
    EXPECT_EQ(simulator.Log().CallNames(),
              (std::vector<std::string>{"Report", "GetOwnLocation", "OwnResourceModule", "STBX",
                                        "GetLibraryPart"}));
}

TEST(AddOnInterfaceTest, WhatTheHostThrowsBecomesAnErrorCodeAndALine) {
    ThrowingHost host;
    ImportedHost imported(ExportHost(host));
    // The capture has to begin before the failing calls, because their lines are written to
    // std::cerr while they run.
    const CapturedStream errors(std::cerr);
    IO::Location location;
    GS::Handle list = nullptr;
    EXPECT_EQ(imported.Report("text", false), ErrInternal);
    EXPECT_EQ(imported.GetOwnLocation(&location), ErrInternal);
    EXPECT_EQ(imported.ReleaseParameterList(&list), ErrInternal);
    // This operation returns a module number and has no error code to give, so a failure can only
    // show as 0.
    EXPECT_EQ(imported.OwnResourceModule(), 0) << "no module";
    EXPECT_THAT(errors.Text(), HasSubstr("Host operation Report failed: the host fell over\n"));
    // GetOwnLocation throws an int, which carries no message, so the line ends after "failed"
    // without a colon and a reason.
    EXPECT_THAT(errors.Text(), HasSubstr("Host operation GetOwnLocation failed\n"));
}

TEST(AddOnInterfaceTest, ANullWhereTheHostTakesAReferenceIsABadParameter) {
    SimulatedArchiCAD simulator;
    // The functions are called straight from the table because a C++ reference parameter of
    // ImportedHost leaves no way to pass null.
    const BPM_HostFunctions table = ExportHost(simulator);
    EXPECT_EQ(table.addLibrary(table.context, nullptr), ErrBadParameter);
    EXPECT_EQ(table.setToolbox(table.context, nullptr), ErrBadParameter);
    EXPECT_EQ(table.openToolSettings(table.context, nullptr), ErrBadParameter);
    EXPECT_EQ(table.ownResourceModule(table.context, nullptr), ErrBadParameter);
    EXPECT_EQ(table.report(table.context, nullptr, 3, false), ErrBadParameter);
    // Here the text and its length agree, so only the null context can be the cause of the
    // refusal.
    EXPECT_EQ(table.report(nullptr, "text", 4, false), ErrBadParameter);
    // The refusals happen before the host is called, so its log stays empty.
    EXPECT_TRUE(simulator.Log().Calls().empty());
}

TEST(AddOnInterfaceTest, OnlyACompleteTableOfThisVersionIsTaken) {
    SimulatedArchiCAD simulator;
    const BPM_HostFunctions complete = ExportHost(simulator);
    EXPECT_TRUE(IsUsable(&complete));
    EXPECT_FALSE(IsUsable(static_cast<const BPM_HostFunctions*>(nullptr)));

    BPM_HostFunctions otherVersion = complete;
    otherVersion.version = BPM_ADDON_INTERFACE_VERSION + 1;
    BPM_HostFunctions smaller = complete;
    // One pointer short is the size of a table that lacks its last function.
    smaller.size = sizeof(BPM_HostFunctions) - sizeof(void*);
    BPM_HostFunctions incomplete = complete;
    // A single missing function is enough for a refusal, even when version and size are right.
    incomplete.releaseParameterList = nullptr;
    for (const BPM_HostFunctions* table : {&otherVersion, &smaller, &incomplete}) {
        EXPECT_FALSE(IsUsable(table));
        // The three ways in agree on a bad table: IsUsable says no, the constructor throws, and
        // ReceiveModuleHost, which reports by code, returns one.
        EXPECT_THROW(ImportedHost{*table}, std::invalid_argument);
        EXPECT_EQ(ReceiveModuleHost(table), ErrBadParameter);
    }

    BPM_AddOnFunctions addOn{};
    EXPECT_FALSE(IsUsable(&addOn));
}

TEST(ModuleHostTest, EachEntryRunsWithTheReceivedHostAndThrowsNothing) {
    SimulatedArchiCAD simulator;
    const BPM_HostFunctions table = ExportHost(simulator);
    ASSERT_EQ(ReceiveModuleHost(&table), NoError);

    // Receiving the table only makes it available; CurrentHost finds it inside RunWithModuleHost
    // and throws again afterwards.
    EXPECT_THROW(CurrentHost(), NoHostError) << "the received host is not installed for good";
    EXPECT_EQ(
        RunWithModuleHost("Entry", [] { return CurrentHost().Report("from the module", false); }),
        NoError);
    EXPECT_THROW(CurrentHost(), NoHostError);
    ASSERT_EQ(simulator.Environment().Reports().size(), 1u);
    EXPECT_EQ(simulator.Environment().Reports()[0].text, "from the module");

    const CapturedStream errors(std::cerr);
    // The lambda names its return type because a body that only throws would be deduced as void.
    EXPECT_EQ(
        RunWithModuleHost("Initialize", []() -> GSErrCode { throw std::logic_error("a fault"); }),
        ErrInternal);
    EXPECT_EQ(errors.Text(), "Initialize failed: a fault\n");
}

}  // namespace
}  // namespace bpm::testing
