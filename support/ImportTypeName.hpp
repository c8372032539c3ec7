#pragma once

#include <string>
#include <typeinfo>

namespace valkor::importers {

namespace detail {
// The run-time type name, demangled where the platform allows.
std::string DemangledName(const std::type_info& type);
}  // namespace detail

// The name of the value type sought, as messages show it: the demangled run-time type name,
// shortened for the string types whose full spelling would hide the point of the message.
template <class T>
const std::string& ImportTypeName() {
    static const std::string name = detail::DemangledName(typeid(T));
    return name;
}

template <>
const std::string& ImportTypeName<std::string>();
template <>
const std::string& ImportTypeName<std::wstring>();

}  // namespace valkor::importers
