/*
 * Answers the host's calls into the module. The start-up entry points pass their work to Reported,
 * which runs it with the module's host, collects the console streams for the report window and
 * turns an exception into a fixed answer. The menu handler uses the host wrapper alone and hands
 * control to the one BrenkApplication. Registration, handler installation and the handler's switch
 * name the same two menu resources, so a change to the menus touches all three.
 */
#include "addon/EntryPoints.hpp"

#include <exception>
#include <functional>
#include <iostream>
#include <string>

#include "addon/BrenkApplication.hpp"
#include "interop/ReportWriter.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/ModuleHost.hpp"
#include "platform/host/UniString.hpp"
#include "resources/ResourceIds.hpp"
#include "support/TextConversion.hpp"

namespace brenk::addon {

namespace {

// An entry point's work between the two report writers: the error text reaches the report
// window first, then the progress text. What the work throws becomes a line of the error text
// and `failed` the answer.
GSErrCode Reported(const char* entry, GSErrCode failed, const std::function<GSErrCode()>& work) {
    // The host wrapper is outermost, so the host is still in place when both writers are destroyed
    // at the end of the lambda.
    return platform::RunWithModuleHost(entry, [&]() -> GSErrCode {
        const valkor::ac::interop::ReportWriter progress(std::cout);
        // Locals are destroyed in reverse order, so this writer, declared second, finishes first;
        // swapping the two declarations would put the progress text ahead of the errors.
        const valkor::ac::interop::ReportWriter errors(std::cerr);
        try {
            // The try block lies inside the writers' scope, so a line printed by a catch block is
            // still collected for the report.
            return work();
        } catch (const std::exception& error) {
            std::cerr << entry << " failed: " << error.what() << std::endl;
        } catch (...) {
            std::cerr << entry << " failed" << std::endl;
        }
        return failed;
    });
}

}  // namespace

GSErrCode CheckEnvironment(API_AddOnEnvironment* environment) noexcept {
    // The failure answer is 0, so an exception during the check leaves the add-on unregistered,
    // just as an unsuitable host does.
    return Reported("CheckEnvironment", 0, [environment]() -> GSErrCode {
        std::cout << "CheckEnvironment()" << std::endl;
        // The null test has to come first, because the second operand reads the record.
        if (environment == nullptr || environment->serverApplication != platform::ArchiCADServer) {
            std::cerr << "APIAddon_DontRegister" << std::endl;
            return 0;
        }
        platform::Host& host = platform::CurrentHost();
        GS::UniString name;
        host.GetStringResource(&name, resources::AddOnInfoStrings, resources::AddOnNameItem,
                               host.OwnResourceModule());
        std::cout << "Addon name: " << valkor::ToUtf8(name.ToWide()) << std::endl;
        // Fetched again, this time straight into the host's record; the local copy above serves
        // only the progress line.
        host.GetStringResource(&environment->addOnName, resources::AddOnInfoStrings,
                               resources::AddOnNameItem, host.OwnResourceModule());
        host.GetStringResource(&environment->addOnDescription, resources::AddOnInfoStrings,
                               resources::AddOnDescriptionItem, host.OwnResourceModule());
        return 1;
    });
}

GSErrCode RegisterInterface() noexcept {
    return Reported("RegisterInterface", platform::ErrInternal, [] {
        std::cout << "RegisterInterface()" << std::endl;
        platform::Host& host = platform::CurrentHost();
        if (host.RegisterMenu(resources::ProductManagerMenuStrings, 0, 0, 1) != NoError) {
            std::cerr << "ACAPI_Register_Menu para 1" << std::endl;
        }
        const GSErrCode result = host.RegisterMenu(resources::ManualMenuStrings, 0, 0, 1);
        if (result != NoError) {
            std::cerr << "ACAPI_Register_Menu para 2" << std::endl;
        }
        return result;
    });
}

GSErrCode Initialize() noexcept {
    return Reported("Initialize", platform::ErrInternal, [] {
        std::cout << "Initialize()" << std::endl;
        platform::Host& host = platform::CurrentHost();
        // Both menus share one handler, which tells them apart by the menu resource in the
        // command.
        if (host.InstallMenuHandler(resources::ProductManagerMenuStrings, MenuCommandHandler) !=
            NoError) {
            std::cerr << "ACAPI_Install_MenuHandler para 1" << std::endl;
        }
        if (host.InstallMenuHandler(resources::ManualMenuStrings, MenuCommandHandler) != NoError) {
            std::cerr << "ACAPI_Install_MenuHandler para 2" << std::endl;
        }
        return NoError;
    });
}

GSErrCode FreeData() noexcept {
    // Touches no host operation, so it goes without the wrapper.
    return NoError;
}

GSErrCode MenuCommandHandler(const API_MenuCommand* command) noexcept {
    // No report writers are set up here; Run hands its closing report to the host itself.
    return platform::RunWithModuleHost("MenuCommandHandler", [command] {
        if (command == nullptr) {
            return NoError;
        }
        switch (command->menuResource) {
            case resources::ProductManagerMenuStrings:
                BrenkApplication::Instance().Run();
                break;
            case resources::ManualMenuStrings:
                BrenkApplication::Instance().OpenManual();
                break;
            default:
                break;
        }
        return NoError;
    });
}

}  // namespace brenk::addon
