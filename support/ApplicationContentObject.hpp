#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/VirtualSharedFromThis.hpp"

namespace valkor {

// The complete bytes of one file. A missing or empty file leaves the object without content
// (size 0) and writes "NOT FOUND: " and the path to standard error; nothing is thrown for it.
class ApplicationContentObject : public virtual VirtualSharedFromThis<ApplicationContentObject> {
public:
    explicit ApplicationContentObject(const std::string& path);
    ~ApplicationContentObject() override = default;

    // Null when there is no content.
    const char* GetContent() const { return content.get(); }
    std::int32_t GetSize() const { return size; }

private:
    std::unique_ptr<char[]> content;
    std::int32_t size = 0;
};

}  // namespace valkor
