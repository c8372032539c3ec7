/*
 * Supplies type names for messages, with fixed short names for the two string types.
 */
#include "support/ImportTypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace valkor::importers {

namespace detail {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free must release it; on failure it
    // returns null and the raw name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace detail

template <>
const std::string& ImportTypeName<std::string>() {
    static const std::string name = "std::string";
    return name;
}

template <>
const std::string& ImportTypeName<std::wstring>() {
    static const std::string name = "std::wstring";
    return name;
}

}  // namespace valkor::importers
