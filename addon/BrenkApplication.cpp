#include "addon/BrenkApplication.hpp"

#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "interop/AddOnLibrary.hpp"
#include "interop/AddOnPaths.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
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
    valkor::ac::interop::ActivateAddOnLibrary(kLibraryFileName);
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
