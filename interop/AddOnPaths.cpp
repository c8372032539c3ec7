/*
 * Finds data files that lie beside the add-on module. The installed host gives the module's own
 * location, which loses its file name and becomes UTF-8 text, and a data file's name is then
 * joined to it. Nothing is kept between calls, so each lookup by name alone asks the host again.
 */
#include "interop/AddOnPaths.hpp"

#include "interop/GSException.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/UniString.hpp"
#include "support/TextConversion.hpp"

namespace valkor::ac::interop {

namespace {

void Check(GSErrCode result, const char* operation) {
    if (result != NoError) {
        throw GSException(result, operation);
    }
}

}  // namespace

std::string AddOnFolder() {
    IO::Location location;
    Check(platform::CurrentHost().GetOwnLocation(&location), "GetOwnLocation");
    // A module location always has a file name; should it not, the path below says so.
    static_cast<void>(location.DeleteLastLocalName());
    GS::UniString path;
    Check(location.ToPath(&path), "IO::Location::ToPath");
    return ToUtf8(path.ToWide());
}

std::string DataFilePath(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

std::string DataFilePath(const std::string& name) {
    return DataFilePath(AddOnFolder(), name);
}

std::string DataFilePath(const char* name) {
    // A null name counts as an empty one, which gives the folder's path with a '/' at its end.
    return DataFilePath(std::string(name != nullptr ? name : ""));
}

}  // namespace valkor::ac::interop
