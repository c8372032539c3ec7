/*
 * Starts a simulated host, loads an add-on module into it and carries the user's commands to it
 * until the module is unloaded. The constructor does the whole start-up in a fixed order: project
 * and failures, module and host table, entry points, and last the commands, read from the menus
 * the add-on registered. The optional `module` marks the session's state: once it is empty, Choose
 * answers ErrNotFound and Close does nothing.
 */
#include "platform/archicad_sim/Session.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/host/ExportedHost.hpp"
#include "platform/host/Location.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "platform/shell/ShellRequests.hpp"
#include "platform/simulator/SimulatedProject.hpp"

namespace platform::sim {

Session::Session(const SessionOptions& options)
    : host(options.simulation),
      table(ExportHost(host)),
      addOnPath(std::filesystem::absolute(options.addOn)),
      environment{options.serverApplication, {}, {}} {
    if (options.project) {
        host.LoadProject(*options.project);
    }
    // Taken before the module is loaded, so that later comparisons show what the add-on changed
    // and not what the loaded project held.
    initialProject = ProjectToJson(host.Project());
    // The requests belong to the process, so those of an earlier session would otherwise appear in
    // this one.
    shell::ClearRequests();
    for (const FailureInjection& failure : options.failures) {
        Inject(failure, host.Log());
    }

    module.emplace(addOnPath);
    host.Environment().SetOwnResourceModule(module->Resources());
    host.Environment().SetOwnLocation(IO::Location(addOnPath));
    if (const GSErrCode result = module->HandOver(table); result != NoError) {
        // A refused module is unloaded without its clean-up entry point: the destructor does not
        // run for an object whose constructor throws, so Close is not reached.
        module.reset();
        throw std::runtime_error("The add-on module " + addOnPath.string() +
                                 " refused the host's table (" + ErrorName(result) + ")");
    }
    const BPM_AddOnFunctions& entries = module->Functions();
    results.checkEnvironment = entries.checkEnvironment(&environment);
    if (Registered()) {
        // The host goes on whatever the registration answers: its menus are what it registered.
        results.registerInterface = entries.registerInterface();
        results.initialize = entries.initialize();
    }
    for (const RegisteredMenu& menu : host.Environment().Menus()) {
        // Copies each text while the module is loaded, since it comes from the module's resources.
        // A missing string gives an empty text.
        const auto text = [&](std::int32_t item) {
            return resources::LoadString(module->Resources(), menu.menuResource, item)
                .value_or(std::string());
        };
        commands.push_back({menu.menuResource, text(1), text(2)});
    }
}

Session::~Session() {
    Close();
}

bool Session::HasCommand(std::int16_t id) const {
    return std::any_of(commands.begin(), commands.end(),
                       [id](const MenuCommand& command) { return command.id == id; });
}

GSErrCode Session::Choose(std::int16_t id) {
    if (!module || !HasCommand(id)) {
        return ErrNotFound;
    }
    // The first command of the menu: each of the add-on's menus holds one.
    return host.Environment().ChooseMenuCommand(id, 1);
}

void Session::Close() noexcept {
    if (!module) {
        return;
    }
    // Must come before the reset, because the function lives in the module. Its answer is dropped,
    // as the module is unloaded either way.
    static_cast<void>(module->Functions().freeData());
    module.reset();
}

}  // namespace platform::sim
