#pragma once

#include <cstdint>

namespace valkor::ac {

// One separator line of a composite structure.
struct CompositeLineComponent {
    std::int32_t lineType = 0;
    std::int32_t pen = 0;

    friend bool operator==(const CompositeLineComponent&, const CompositeLineComponent&) = default;
};

}  // namespace valkor::ac
