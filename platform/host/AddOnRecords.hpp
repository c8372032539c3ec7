#pragma once

// The host's records around the add-on's entry points and menus.

#include <cstdint>

#include "platform/host/GSErrCode.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

// Identifies a module's resources; the add-on asks the host for its own.
using ResourceModule = std::int32_t;

// The server-application identifier of the host when it is ArchiCAD.
inline constexpr std::int32_t ArchiCADServer = 1;

}  // namespace platform

// Given to the environment check, which reads the server and fills in the add-on's texts.
struct API_AddOnEnvironment {
    std::int32_t serverApplication;
    GS::UniString addOnName;
    GS::UniString addOnDescription;
};

// What the host hands to a menu handler for a chosen command.
struct API_MenuCommand {
    std::int16_t menuResource;
    std::int16_t itemIndex;  // from 1
};

using API_MenuHandler = GSErrCode (*)(const API_MenuCommand* command);
