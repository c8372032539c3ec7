#pragma once

// The add-on's entry points, which the host calls through the module's table (see
// addon/ModuleExports.cpp), and the handler of its two menu commands. Each runs with the host the
// module received and lets no exception out: what throws is written to standard error (inside the
// entry points it thus reaches the report window) and answered with an error code.

#include "platform/host/AddOnRecords.hpp"
#include "platform/host/GSErrCode.hpp"

namespace brenk::addon {

// 1 to be registered (the host is ArchiCAD; the record gets the add-on's name and
// description), 0 not to be.
GSErrCode CheckEnvironment(API_AddOnEnvironment* environment) noexcept;
// Registers both menus; answers the result of the second registration.
GSErrCode RegisterInterface() noexcept;
// Installs the menu handler for both menus; 0 even when an installation fails.
GSErrCode Initialize() noexcept;
// The clean-up before unloading; nothing to do.
GSErrCode FreeData() noexcept;
// The product manager (31666) or the manual (31668); another command does nothing. Answers 0.
GSErrCode MenuCommandHandler(const API_MenuCommand* command) noexcept;

}  // namespace brenk::addon
