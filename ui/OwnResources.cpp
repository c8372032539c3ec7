/*
 * Asks the current host for the add-on's module and its texts, looking the host up anew on each
 * call.
 */
#include "ui/OwnResources.hpp"

#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/UniString.hpp"

namespace valkor::ac::dgx {

DG::ResourceModule OwnResourceModule() {
    return platform::CurrentHost().OwnResourceModule();
}

std::wstring OwnResourceText(std::int32_t resource, std::int32_t item) {
    platform::Host& host = platform::CurrentHost();
    GS::UniString text;
    // Every failure becomes an empty string, so callers cannot tell it from an empty text.
    if (host.GetStringResource(&text, resource, item, host.OwnResourceModule()) != NoError) {
        return {};
    }
    return text.ToWide();
}

}  // namespace valkor::ac::dgx
