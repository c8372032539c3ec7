#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace brenk::rc {

// A C++ source that defines `std::span<const std::byte> <function>()` returning `image`, with
// `function` qualified by its namespaces ("brenk::resources::CompiledImage") and `header` the
// include that declares it. The bytes live in a constant array of the source: no start-up work
// and nothing to free.
std::string CppSource(std::span<const std::byte> image, const std::string& function,
                      const std::string& header);

}  // namespace brenk::rc
