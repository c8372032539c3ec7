#include "support/IHasErrorStream.hpp"

namespace valkor {

void IHasErrorStream::AppendErrors(const IHasErrorStream& source) {
    // Taken as a copy first, so that merging a holder into itself is well defined.
    const std::string text = source.ErrorText();
    ErrorStream() << text << "\n";
}

}  // namespace valkor
