#pragma once

#include <cstring>
#include <type_traits>

namespace platform {

// A host record whose every byte is 0: padding, and the whole of a union rather than only its
// first member, which is all that `Record record{};` is sure to clear (clang leaves the rest).
template <class Record>
Record ZeroFilled() {
    static_assert(std::is_trivially_copyable_v<Record>);
    Record record;
    std::memset(&record, 0, sizeof record);
    return record;
}

}  // namespace platform
