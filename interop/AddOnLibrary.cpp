#include "interop/AddOnLibrary.hpp"

#include <vector>

#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/Name.hpp"

namespace valkor::ac::interop {

void ActivateAddOnLibrary(const char* fileName) {
    platform::Host& host = platform::CurrentHost();
    IO::Location library;
    // Without the module's own place the library's is unknown too: a name alone would be
    // looked for wherever the host happens to be.
    if (host.GetOwnLocation(&library) != NoError) {
        return;
    }
    static_cast<void>(library.DeleteLastLocalName());
    static_cast<void>(library.AppendToLocal(IO::Name(fileName)));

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

}  // namespace valkor::ac::interop
