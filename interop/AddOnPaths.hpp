#pragma once

#include <string>

namespace valkor::ac::interop {

// The folder that holds the add-on module, as UTF-8 path text in the host's form ('/' between
// names). Throws GSException when the host cannot give the module's location or its path, and
// platform::NoHostError when no host is installed.
std::string AddOnFolder();

// `folder` + "/" + `name` (UTF-8): the path of a data file of that folder as the add-on builds
// it, whatever separator the folder itself uses. Needs no host.
std::string DataFilePath(const std::string& folder, const std::string& name);

// DataFilePath(AddOnFolder(), name): a data file beside the module. Throws as AddOnFolder.
std::string DataFilePath(const std::string& name);
std::string DataFilePath(const char* name);

}  // namespace valkor::ac::interop
