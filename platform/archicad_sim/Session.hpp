#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/archicad_sim/AddOnModule.hpp"
#include "platform/archicad_sim/FailureInjection.hpp"
#include "platform/host/AddOnInterface.hpp"
#include "platform/host/AddOnRecords.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace platform::sim {

struct SessionOptions {
    std::filesystem::path addOn;  // the module file; its folder is the add-on's
    std::int32_t serverApplication = ArchiCADServer;
    std::optional<std::filesystem::path> project;  // a saved project to start from
    std::vector<FailureInjection> failures;        // in force from the first call on
    SimulationOptions simulation;
};

// A command the add-on registered, with the texts of its menu string resource.
struct MenuCommand {
    std::int16_t id;      // the menu's string resource
    std::string menu;     // item 1, UTF-8
    std::string command;  // item 2, UTF-8

    friend bool operator==(const MenuCommand&, const MenuCommand&) = default;
};

// What the module's entry points answered; the ones the host did not call are empty.
struct EntryResults {
    GSErrCode checkEnvironment = 0;
    std::optional<GSErrCode> registerInterface;
    std::optional<GSErrCode> initialize;
};

// One run of the simulated ArchiCAD with an add-on: the project, then the module loaded and
// handed the host, and its entry points called in the host's order: the environment check, and
// only when it answers 1 the interface registration and the initialisation. The user's menu
// commands go to the add-on's handler; at the end the clean-up entry point runs and the module
// is unloaded. One session at a time per process: the shell's requests and the resource modules
// are the process's.
class Session {
public:
    // Throws std::runtime_error naming the file when the project or the module cannot be
    // loaded; the add-on's own failures are its report texts, never exceptions.
    explicit Session(const SessionOptions& options);
    // Close() when not done yet.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The environment check answered 1.
    bool Registered() const { return results.checkEnvironment == 1; }
    const EntryResults& Results() const { return results; }
    // The environment record as the add-on filled it.
    const API_AddOnEnvironment& AddOnEnvironment() const { return environment; }
    // The module file, made absolute (symbolic links are not resolved).
    const std::filesystem::path& AddOnPath() const { return addOnPath; }

    // The commands the add-on registered, in registration order (kept after Close).
    const std::vector<MenuCommand>& Commands() const { return commands; }
    bool HasCommand(std::int16_t id) const;
    // The user chooses the command: the add-on's handler runs it. ErrNotFound for a command
    // that is not registered or has no handler (the host does nothing then), or once closed.
    GSErrCode Choose(std::int16_t id);

    // Calls the clean-up entry point and unloads the module; later calls do nothing.
    void Close() noexcept;
    bool IsOpen() const { return module.has_value(); }

    SimulatedArchiCAD& Host() { return host; }
    const SimulatedArchiCAD& Host() const { return host; }
    // The project as it was when the session began (ProjectToJson).
    const nlohmann::ordered_json& InitialProject() const { return initialProject; }

private:
    // Declared first: the module, which holds the host's table, goes before it.
    SimulatedArchiCAD host;
    BPM_HostFunctions table;
    std::filesystem::path addOnPath;
    nlohmann::ordered_json initialProject;
    API_AddOnEnvironment environment;
    EntryResults results;
    std::vector<MenuCommand> commands;
    std::optional<AddOnModule> module;
};

}  // namespace platform::sim
