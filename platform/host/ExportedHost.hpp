#pragma once

#include "platform/host/AddOnInterface.hpp"
#include "platform/host/Host.hpp"

namespace platform {

// The table a host hands to the modules it loads (SetImportedFuncAddrs): each function calls the
// same operation of `host`, which must outlive every use of the table. What the host throws ends
// there: the function writes one line naming the operation and the reason to std::cerr and
// answers ErrInternal. A reference argument passed as null answers ErrBadParameter.
BPM_HostFunctions ExportHost(Host& host);

}  // namespace platform
