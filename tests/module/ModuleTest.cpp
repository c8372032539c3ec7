/*
 * Loads the test add-on as a shared library and drives it through its C entry points, with a
 * simulated host passed in as a function table. A test loads the module first, hands it a host
 * with setImported, and then calls runProbe, which works through that host. The results are read
 * from the run's out fields and from the simulator's project, reports and call log. One test
 * repeats the same steps inside this program on an equally seeded simulator and expects identical
 * results.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "controller/ApplicationController.hpp"
#include "platform/host/AddOnInterface.hpp"
#include "platform/host/ExportedHost.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tests/module/ProbeRun.hpp"
#include "tests/platform/host/ThrowingHost.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

using ::testing::HasSubstr;

const std::filesystem::path kSample = std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample";

// The test module, loaded as a host loads an add-on and unloaded with the object.
class LoadedModule {
public:
    // RTLD_NOW resolves the module's symbols at once, so a missing one fails here with a message
    // and not in the middle of a test. RTLD_LOCAL keeps its symbols from serving libraries loaded
    // later.
    LoadedModule() : library(dlopen(BPM_TEST_ADDON, RTLD_NOW | RTLD_LOCAL)) {
        if (library == nullptr) {
            throw std::runtime_error(std::string("dlopen: ") + dlerror());
        }
        getExported = Function<BPM_GetExportedFuncAddrs>("GetExportedFuncAddrs");
        setImported = Function<BPM_SetImportedFuncAddrs>("SetImportedFuncAddrs");
        runProbe = Function<BPM_RunProbeFunction>("BPM_RunProbe");
    }
    // After this the function pointers, and whatever else points into the module, dangle. The
    // tests therefore declare the module first, so that it is destroyed last.
    ~LoadedModule() { dlclose(library); }
    // A copy would close the same library handle twice.
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    bool Exports(const char* symbol) const { return dlsym(library, symbol) != nullptr; }

    BPM_GetExportedFuncAddrs getExported = nullptr;
    BPM_SetImportedFuncAddrs setImported = nullptr;
    BPM_RunProbeFunction runProbe = nullptr;

private:
    // Finds the symbol by its plain name, which works only for functions exported with C linkage,
    // and throws when it is absent, so that the three pointers are never null in a finished
    // object.
    template <class Pointer>
    Pointer Function(const char* symbol) const {
        void* address = dlsym(library, symbol);
        if (address == nullptr) {
            throw std::runtime_error(std::string("the module does not export ") + symbol);
        }
        Pointer function = nullptr;
        // Copies the address bit by bit, since C++ does not guarantee a cast from an object
        // pointer to a function pointer. Both must have the same size, as POSIX has it for dlsym.
        std::memcpy(&function, &address, sizeof function);
        return function;
    }

    void* library;
};

// A simulated ArchiCAD whose add-on module lies in the bundled sample's folder.
class SampleHost {
public:
    // The fixed seed makes two sample hosts start alike, which the comparison of the module's run
    // with the in-process run depends on.
    SampleHost() : simulator(SimulationOptions::Seeded(11)) {
        simulator.Environment().SetOwnLocation(IO::Location(kSample / BPM_ADDON_FILE_NAME));
        simulator.AddLibrary(IO::Location(kSample / "Brenk_2014.lib"));
        // Drops what the setup may have logged, so that the log holds the calls of the run alone.
        simulator.Log().ClearCalls();
    }

    SimulatedArchiCAD simulator;
};

// What the add-on's code does in a run of the probe, run in this program instead.
void RunInProcess(SimulatedArchiCAD& simulator, std::int16_t category, int usageKind) {
    const HostScope scope(simulator);
    brenk::ApplicationController controller;
    controller.SelectCategory(category);
    for (const auto& usage : controller.GetVariation()->usages) {
        // Matches the usage by its own index, not by its place in the list, as the probe's Select
        // does.
        if (usage->GetIndex() == usageKind) {
            controller.SelectUsage(usage);
        }
    }
    // The same arguments as in the probe: true is the vectorSymbol that Probe() sets, false is
    // fixed on both sides. A change on one side alone would make the comparison fail.
    controller.Create(true, false);
    simulator.Report(controller.ErrorText(), false);
}

BPM_ProbeRun Probe(std::int16_t category, int usageKind) {
    // Zeroes the struct first, so a test that gives no handle to dispose passes null.
    BPM_ProbeRun run{};
    run.category = category;
    run.usageKind = usageKind;
    run.vectorSymbol = true;
    return run;
}

TEST(ModuleTest, ExportsItsDispatchFunctionsAndNothingOfWhatItLinks) {
    const LoadedModule module;
    EXPECT_TRUE(module.Exports("GetExportedFuncAddrs"));
    EXPECT_TRUE(module.Exports("SetImportedFuncAddrs"));
    EXPECT_TRUE(module.Exports("BPM_RunProbe"));
    // dlsym knows C++ functions only by their mangled names. All three are linked into the module
    // and must stay hidden.
    EXPECT_FALSE(module.Exports("_ZN8platform11CurrentHostEv")) << "platform::CurrentHost()";
    EXPECT_FALSE(module.Exports("_ZN8platform17ReceiveModuleHostEPK17BPM_HostFunctions"));
    EXPECT_FALSE(module.Exports("_ZN5brenk9resources13CompiledImageEv"));
}

TEST(ModuleTest, HandsOverItsEntryPointsAndResourcesAndTakesOnlyAUsableHost) {
    const LoadedModule module;
    BPM_AddOnFunctions addOn{};
    // The caller states the size of its struct before the call. One byte short is refused, as is a
    // null pointer; the exact size is filled in.
    addOn.size = sizeof addOn - 1;
    EXPECT_EQ(module.getExported(&addOn), ErrBadParameter);
    EXPECT_EQ(module.getExported(nullptr), ErrBadParameter);
    addOn.size = sizeof addOn;
    ASSERT_EQ(module.getExported(&addOn), NoError);
    ASSERT_TRUE(IsUsable(&addOn));

    // The image lies in the module's memory, so this registration has to end before the module is
    // unloaded, which the order of declaration ensures.
    const resources::ScopedModule resources(std::span<const std::byte>(
        static_cast<const std::byte*>(addOn.resourceImage), addOn.resourceImageSize));
    EXPECT_EQ(resources::LoadString(resources.Id(), 32000, 1), "_Brenk Product Manager");

    SampleHost host;
    BPM_HostFunctions table = ExportHost(host.simulator);
    BPM_HostFunctions otherVersion = table;
    // The table differs from the good one in its version alone, so the refusal can only come from
    // the version check.
    otherVersion.version = BPM_ADDON_INTERFACE_VERSION + 1;
    EXPECT_EQ(module.setImported(nullptr), ErrBadParameter);
    EXPECT_EQ(module.setImported(&otherVersion), ErrBadParameter);
    ASSERT_EQ(module.setImported(&table), NoError);

    API_AddOnEnvironment archicad{ArchiCADServer, {}, {}};
    API_AddOnEnvironment another{ArchiCADServer + 1, {}, {}};
    // This entry point answers 1 for yes and 0 for no, unlike its neighbours, where NoError means
    // success.
    EXPECT_EQ(addOn.checkEnvironment(&archicad), 1);
    EXPECT_EQ(addOn.checkEnvironment(&another), 0);
    EXPECT_EQ(addOn.registerInterface(), NoError);
    EXPECT_EQ(addOn.initialize(), NoError);
    EXPECT_EQ(addOn.freeData(), NoError);
}

TEST(ModuleTest, RunsTheStartUpAndACreateOnTheSampleAsTheAddOnDoesInProcess) {
    const LoadedModule module;
    SampleHost inModule;
    const BPM_HostFunctions table = ExportHost(inModule.simulator);
    ASSERT_EQ(module.setImported(&table), NoError);
    BPM_ProbeRun run = Probe(0, 0);  // building construction's first variation, as a wall
    ASSERT_EQ(module.runProbe(&run), NoError);
    GS::DisposeHandle(run.handleForCaller);

    SampleHost inProcess;
    RunInProcess(inProcess.simulator, 0, 0);

    const SimulatedArchiCAD& loaded = inModule.simulator;
    // An ASSERT, because the next lines index the first report.
    ASSERT_EQ(loaded.Environment().Reports().size(), 1u);
    EXPECT_EQ(loaded.Environment().Reports()[0].text,
              inProcess.simulator.Environment().Reports()[0].text);
    EXPECT_FALSE(loaded.Environment().Reports()[0].alert);
    // Comparing the projects as indented text covers whatever ProjectToJson writes and lets a
    // failure show the differing lines.
    EXPECT_EQ(ProjectToJson(loaded.Project()).dump(1),
              ProjectToJson(inProcess.simulator.Project()).dump(1));
    // Equal names in equal order: the module asks its host for the same things as the in-process
    // code.
    EXPECT_EQ(loaded.Log().CallNames(), inProcess.simulator.Log().CallNames());
    EXPECT_EQ(loaded.Project().toolbox, ElementType::Wall);
    EXPECT_GT(loaded.Project().attributes.Count(AttributeType::Composite), 0u);
    EXPECT_GT(loaded.Log().CountOf(HostOperation::ReleaseDefinitions), 0u)
        << "the host releases the lists the module allocated";
}

TEST(ModuleTest, HandlesAndLocationsPassBothWaysAndBothSidesCountThemAlike) {
    const LoadedModule module;
    SampleHost host;
    const BPM_HostFunctions table = ExportHost(host.simulator);
    ASSERT_EQ(module.setImported(&table), NoError);
    // Taken after the host is set up, so that later differences come from the run alone. With n
    // live handles here, the new one below makes n + 1, the module's disposal n, its handle for
    // the caller n + 1 again, and the last disposal n.
    const std::size_t handles = GS::LiveHandleCount();
    const std::size_t locations = IO::Location::LiveCount();

    // Chimneys' first variation as an object: the host attaches a location and hands over
    // parameter lists, which the module deletes and gives back.
    BPM_ProbeRun run = Probe(1, 5);
    run.handleToDispose = GS::NewHandleClear(4);
    ASSERT_EQ(module.runProbe(&run), NoError);

    EXPECT_EQ(run.handleToDispose, nullptr);
    ASSERT_NE(run.handleForCaller, nullptr);
    // The probe allocates one std::uint64_t, which is 8 bytes.
    EXPECT_EQ(GS::HandleSize(run.handleForCaller), 8u);
    // The module's count and this program's count must agree, although each side asks through its
    // own code.
    EXPECT_EQ(run.liveHandles, GS::LiveHandleCount());
    EXPECT_EQ(run.liveHandles, handles + 1) << "only the module's handle for this side is left";
    GS::DisposeHandle(run.handleForCaller);
    EXPECT_EQ(GS::LiveHandleCount(), handles);
    EXPECT_EQ(run.liveLocations, locations);
    EXPECT_EQ(IO::Location::LiveCount(), locations);

    const SimulatedArchiCAD& simulator = host.simulator;
    EXPECT_GT(simulator.Log().CountOf(HostOperation::SearchLibraryPart), 0u);
    EXPECT_GT(simulator.Log().CountOf(HostOperation::ReleaseParameterList), 0u);
    EXPECT_EQ(simulator.Project().toolbox, ElementType::Object);
    EXPECT_NE(simulator.Project().defaults.Of(ElementType::Object).object.libraryPartIndex, 0);
}

TEST(ModuleTest, WhatTheHostThrowsReachesTheModuleAsAnErrorCode) {
    const LoadedModule module;
    ThrowingHost host;
    const BPM_HostFunctions table = ExportHost(host);
    ASSERT_EQ(module.setImported(&table), NoError);
    const std::size_t handles = GS::LiveHandleCount();

    BPM_ProbeRun run = Probe(0, 0);
    GSErrCode result = NoError;
    {
        const CapturedStream errors(std::cerr);
        // The host's exceptions have to stop at the function table. The failed GetOwnLocation
        // becomes an error code, the probe tries to report that as an alert, and the failed Report
        // leaves the second message.
        EXPECT_NO_THROW(result = module.runProbe(&run));
        EXPECT_THAT(errors.Text(), HasSubstr("Host operation GetOwnLocation failed\n"));
        EXPECT_THAT(errors.Text(), HasSubstr("Host operation Report failed: the host fell over\n"));
    }
    EXPECT_EQ(result, ErrInternal) << "the module's folder is unknown: GSException's code";
    // The probe allocates this handle after the run whatever its result, so the caller owns one
    // here too.
    GS::DisposeHandle(run.handleForCaller);
    EXPECT_EQ(GS::LiveHandleCount(), handles);
    EXPECT_EQ(module.runProbe(nullptr), ErrBadParameter);
}

}  // namespace
}  // namespace bpm::testing
