#pragma once

#include <string>

namespace valkor::ac::interop {

// The folder that holds the add-on module, as UTF-8 path text in the host's form ('/' between
// names). Throws GSException when the host cannot give the module's location or its path, and
// platform::NoHostError when no host is installed.
std::string AddOnFolder();

// AddOnFolder() + "/" + name (UTF-8): a data file beside the module. Throws as AddOnFolder.
std::string DataFilePath(const std::string& name);
std::string DataFilePath(const char* name);

}  // namespace valkor::ac::interop
