#include "addon/BrenkApplication.hpp"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "interop/AddOnPaths.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/Name.hpp"
#include "platform/shell/ShellExecute.hpp"
#include "support/FileStreams.hpp"
#include "support/TextConversion.hpp"
#include "ui/MainDialog.hpp"

namespace brenk {

namespace {

constexpr char kManualFileName[] = "Brenk_Dezovared_Vevirovoro.pdf";

// A failure that ends a menu command, shown to the user. Reporting must not throw in turn: when
// even that fails there is only the process's own error stream left.
void ReportFailure(const char* text) noexcept {
    try {
        platform::CurrentHost().Report(text, true);
    } catch (const std::exception& error) {
        std::cerr << text << " (not reported: " << error.what() << ")" << std::endl;
    } catch (...) {
        std::cerr << text << std::endl;
    }
}

}  // namespace

BrenkApplication& BrenkApplication::Instance() {
    static BrenkApplication application;
    return application;
}

void BrenkApplication::Run() noexcept {
    try {
        RunProductManager();
    } catch (const std::exception& error) {
        // The controller and the dialog are gone by now: no selection saved, no final report.
        ReportFailure(error.what());
    } catch (...) {
        ReportFailure("Unknown error");
    }
}

void BrenkApplication::RunProductManager() {
    std::cout << "**************** Szevasztoooook!!! ********************" << std::endl;
    ErrorStream().clear();
    ActivateLibrary();
    ApplicationController controller;
    controller.AppendErrors(*this);
    // Declared after the controller, so that it goes first, as it holds the controller.
    MainDialog dialog(controller);
    controller.RestoreSelection();
    dialog.SelectCurrentProduct();
    dialog.Invoke();
    controller.SaveSelection();
    platform::CurrentHost().Report(controller.ErrorText(), false);
}

void BrenkApplication::ActivateLibrary() {
    platform::Host& host = platform::CurrentHost();
    IO::Location library;
    // Without the module's own place the library's is unknown too: a name alone would be
    // looked for wherever the host happens to be.
    if (host.GetOwnLocation(&library) != NoError) {
        return;
    }
    static_cast<void>(library.DeleteLastLocalName());
    static_cast<void>(library.AppendToLocal(IO::Name(kLibraryFileName)));

    std::vector<API_LibraryInfo> inUse;
    if (host.GetLibraries(&inUse) != NoError) {
        return;
    }
    for (const API_LibraryInfo& info : inUse) {
        if (info.location == library) {
            return;
        }
    }
    static_cast<void>(host.AddLibrary(library));
}

void BrenkApplication::OpenManual() noexcept {
    try {
        const std::string manual = valkor::ac::interop::DataFilePath(kManualFileName);
        // The shell would answer a missing file with nothing the user sees.
        if (const std::optional<std::string> fault = valkor::RegularFileFault(manual)) {
            ReportFailure(fault->c_str());
            return;
        }
        const std::wstring path = valkor::ToWide(manual);
        // What the shell makes of the request (no viewer) is not the add-on's to tell.
        static_cast<void>(ShellExecuteW(GetActiveWindow(), L"open", path.c_str(), nullptr, nullptr,
                                        SW_SHOWDEFAULT));
    } catch (const std::exception& error) {
        ReportFailure(error.what());
    } catch (...) {
        ReportFailure("Unknown error");
    }
}

}  // namespace brenk
