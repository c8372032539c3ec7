/*
 * Keeps one pointer to the installed host, which HostScope sets and CurrentHost reads. Scopes nest
 * as a stack: each puts back the host it found, so the one made last must end first.
 */
#include "Host.hpp"

namespace platform {

namespace {

Host* installedHost = nullptr;

}  // namespace

GSErrCode Host::GetUtf8StringResource(std::string* utf8Text, std::int32_t resource,
                                      std::int32_t item, ResourceModule module) {
    GS::UniString text;
    GSErrCode result = GetStringResource(&text, resource, item, module);
    // On failure the caller's text stays untouched; a null pointer still gets the result code.
    if (result == NoError && utf8Text != nullptr) {
        *utf8Text = text.ToUtf8();
    }
    return result;
}

NoHostError::NoHostError()
    : std::logic_error(
          "platform::CurrentHost: no host is installed (install one with platform::HostScope)") {}

Host& CurrentHost() {
    if (installedHost == nullptr) {
        throw NoHostError();
    }
    return *installedHost;
}

HostScope::HostScope(Host& host) : previous_(installedHost) {
    installedHost = &host;
}

HostScope::~HostScope() {
    installedHost = previous_;
}

}  // namespace platform
