#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace valkor {

// Names the model class under which an element is registered in an import context. Two
// categories are equal exactly when they denote the same class.
class ImportCategory {
public:
    template <class T>
    static ImportCategory Of() {
        return ImportCategory(typeid(T));
    }

    friend bool operator==(const ImportCategory& a, const ImportCategory& b) {
        return a.type == b.type;
    }

    // The hash of the class's name text.
    std::size_t Hash() const { return std::hash<std::string_view>{}(type.name()); }

private:
    explicit ImportCategory(const std::type_info& type) : type(type) {}

    std::type_index type;
};

}  // namespace valkor

template <>
struct std::hash<valkor::ImportCategory> {
    std::size_t operator()(const valkor::ImportCategory& category) const noexcept {
        return category.Hash();
    }
};
