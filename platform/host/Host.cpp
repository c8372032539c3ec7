/*
 * Builds the UTF-8 variant of the string lookup on the virtual GetStringResource, so an
 * implementation of Host supplies only the UniString one.
 */
#include "platform/host/Host.hpp"

namespace platform {

GSErrCode Host::GetUtf8StringResource(std::string* utf8Text, std::int32_t resource,
                                      std::int32_t item, ResourceModule module) {
    GS::UniString text;
    GSErrCode result = GetStringResource(&text, resource, item, module);
    // With a null target the caller still learns the result code. On failure *utf8Text keeps its
    // earlier content.
    if (result == NoError && utf8Text != nullptr) {
        *utf8Text = text.ToUtf8();
    }
    return result;
}

}  // namespace platform
