#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace valkor::ac {

// An ordered list of attributes with a hash index from name to the first position holding it,
// so that a look-up by name costs O(1) and still returns the first match. The names are indexed
// when the list is built; renaming an attribute afterwards is not seen by Find.
template <class T>
class NamedAttributeList {
public:
    NamedAttributeList() = default;

    // Throws std::invalid_argument for an empty pointer: the lists never hold one.
    explicit NamedAttributeList(std::vector<std::shared_ptr<T>> attributes)
        : items(std::move(attributes)) {
        index.reserve(items.size());
        for (std::size_t position = 0; position < items.size(); ++position) {
            if (!items[position]) {
                throw std::invalid_argument("Empty attribute in an attribute list");
            }
            if (!items[position]->name.empty()) {
                index.emplace(items[position]->name, position);  // keeps the first
            }
        }
    }

    const std::vector<std::shared_ptr<T>>& Items() const { return items; }

    // The first attribute whose name equals `name` code unit for code unit; empty for the empty
    // name or when none matches.
    std::shared_ptr<T> Find(const std::wstring& name) const {
        const std::shared_ptr<T>* entry = Entry(name);
        return entry == nullptr ? nullptr : *entry;
    }

    // The same as the list's own pointer, or null: no count is taken, for callers that only look
    // or copy it once. Valid while the list lives unchanged.
    const std::shared_ptr<T>* Entry(const std::wstring& name) const {
        if (name.empty()) {
            return nullptr;
        }
        const auto found = index.find(std::wstring_view(name));
        return found == index.end() ? nullptr : &items[found->second];
    }

private:
    std::vector<std::shared_ptr<T>> items;
    // Keys view the attributes' own names, which the list keeps alive and nothing renames.
    std::unordered_map<std::wstring_view, std::size_t> index;
};

}  // namespace valkor::ac
