// A small module built as the add-on will be: the add-on's libraries behind the two exported
// functions, with the host it receives at load. Its entry points are stand-ins that register
// nothing; the add-on's own arrive with the add-on's module.

#include <cstddef>
#include <span>

#include "controller/ApplicationController.hpp"
#include "interop/GSException.hpp"
#include "platform/host/AddOnInterface.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/ModuleHost.hpp"
#include "resources/CompiledResources.hpp"
#include "support/ValkorException.hpp"
#include "tests/module/ProbeRun.hpp"

namespace bpm::testing {
namespace {

// Like the other entry points it runs inside RunWithModuleHost under its own name. A null
// environment is answered with 0, as a foreign server application is. The return type is spelled
// out because the literals would make it int.
GSErrCode CheckEnvironment(API_AddOnEnvironment* environment) {
    return platform::RunWithModuleHost("CheckEnvironment", [environment]() -> GSErrCode {
        return environment != nullptr && environment->serverApplication == platform::ArchiCADServer
                   ? 1
                   : 0;
    });
}

GSErrCode RegisterInterface() {
    return platform::RunWithModuleHost("RegisterInterface", [] { return NoError; });
}

GSErrCode Initialize() {
    return platform::RunWithModuleHost("Initialize", [] { return NoError; });
}

GSErrCode FreeData() {
    return platform::RunWithModuleHost("FreeData", [] { return NoError; });
}

// Selects what the run asks for; false when the category or the usage selects nothing.
bool Select(brenk::ApplicationController& controller, const BPM_ProbeRun& run) {
    // Selecting the category also settles a variation and a usage; when no variation comes of it
    // there is nothing to create.
    controller.SelectCategory(run.category);
    const auto variation = controller.GetVariation();
    if (!variation) {
        return false;
    }
    // A negative kind keeps the usage the cascade chose, which still has to exist.
    if (run.usageKind < 0) {
        return controller.GetUsage() != nullptr;
    }
    for (const auto& usage : variation->usages) {
        // Compares the usage's own index, so kind 5 need not be the sixth entry. A kind that no
        // usage has falls through to false.
        if (usage->GetIndex() == run.usageKind) {
            controller.SelectUsage(usage);
            return true;
        }
    }
    return false;
}

// Turns the outcome of one run into a host code. A selection that fails returns before Create and
// without a report; a success reports the controller's error text without an alert.
GSErrCode StartAndCreate(const BPM_ProbeRun& run) {
    // Fetched outside the try block, so that the handlers can report through it.
    platform::Host& host = platform::CurrentHost();
    try {
        brenk::ApplicationController controller;
        if (!Select(controller, run)) {
            return platform::ErrNotFound;
        }
        controller.Create(run.vectorSymbol, false);
        host.Report(controller.ErrorText(), false);
        return NoError;
    } catch (const valkor::ac::interop::GSException& error) {
        // Handlers are tried in order. This one stands first so that a GSException keeps its own
        // host code and is not answered with the general one below.
        host.Report(error.what(), true);
        return error.ErrorCode();
    } catch (const valkor::ValkorException& error) {
        host.Report(error.what(), true);
        return platform::ErrGeneral;
    }
}

}  // namespace
}  // namespace bpm::testing

// Designated initializers must follow the order of the struct's members, so a new entry goes where
// its member is declared. HandOverEntryPoints refuses a null struct or one whose stated size is
// too small.
BPM_ADDON_EXPORT GSErrCode GetExportedFuncAddrs(BPM_AddOnFunctions* functions) {
    return platform::HandOverEntryPoints(functions,
                                         {
                                             .checkEnvironment = bpm::testing::CheckEnvironment,
                                             .registerInterface = bpm::testing::RegisterInterface,
                                             .initialize = bpm::testing::Initialize,
                                             .freeData = bpm::testing::FreeData,
                                             .resourceImage = brenk::resources::CompiledImage(),
                                         });
}

// Has to succeed before the probe runs, because the probe reaches the host through the table
// received here.
BPM_ADDON_EXPORT GSErrCode SetImportedFuncAddrs(const BPM_HostFunctions* functions) {
    return platform::ReceiveModuleHost(functions);
}

BPM_ADDON_EXPORT GSErrCode BPM_RunProbe(BPM_ProbeRun* run) {
    return platform::RunWithModuleHost("BPM_RunProbe", [run] {
        if (run == nullptr) {
            return platform::ErrBadParameter;
        }
        // Disposed before the run and set to null, so the caller cannot dispose it a second time
        // and the count below no longer includes it.
        GS::DisposeHandle(run->handleToDispose);
        run->handleToDispose = nullptr;
        // The result is held back until the out fields are filled, so the caller gets a handle to
        // dispose after a failed run as well.
        const GSErrCode result = bpm::testing::StartAndCreate(*run);
        run->handleForCaller = GS::NewHandleClear(sizeof(std::uint64_t));
        // Counted after the allocation above, so the caller's handle is included.
        run->liveHandles = GS::LiveHandleCount();
        run->liveLocations = IO::Location::LiveCount();
        return result;
    });
}
