/*
 * Loads a whole file into a buffer during construction; content and size are set together, after a
 * full read, so a failure at any step ends in the same empty state.
 */
#include "support/ApplicationContentObject.hpp"

#include <iostream>
#include <limits>

#include "support/FileStreams.hpp"

namespace valkor {

ApplicationContentObject::ApplicationContentObject(const std::string& path) {
    std::ifstream file = OpenInputFile(path);
    if (file.is_open()) {
        file.seekg(0, std::ios::end);
        // tellg gives -1 when the seek fails, which the test for length > 0 rejects together with
        // an empty file.
        const std::streamoff length = file.tellg();
        // Files beyond the 32-bit size are not icons or manuals; treat them as unreadable.
        if (length > 0 && length <= std::numeric_limits<std::int32_t>::max()) {
            auto bytes = std::make_unique<char[]>(static_cast<std::size_t>(length));
            file.seekg(0, std::ios::beg);
            if (file.read(bytes.get(), length)) {
                content = std::move(bytes);
                size = static_cast<std::int32_t>(length);
            }
        }
    }
    if (size == 0) {
        std::cerr << "NOT FOUND: " << path << std::endl;
    }
}

}  // namespace valkor
