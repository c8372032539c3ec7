#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "support/HasParent.hpp"

namespace valkor {

// Owned children of a tree element P, in insertion order, each at most once. P derives from this
// and has shared_from_this; C derives from HasParent<P>.
template <class P, class C>
class HasChildren {
public:
    const std::vector<std::shared_ptr<C>>& GetChildren() const { return children; }

    // Appends the child unless it is listed already (then false), and makes this its parent,
    // replacing any earlier parent; that parent's list is left as it is.
    bool AddChild(const std::shared_ptr<C>& child) {
        if (Contains(child.get())) {
            return false;
        }
        children.push_back(child);
        if (index) {
            index->insert(child.get());
        }
        if (child) {
            auto* owner = static_cast<P*>(this);
            child->HasParent<P>::parent = std::dynamic_pointer_cast<P>(owner->shared_from_this());
        }
        return true;
    }

protected:
    HasChildren() = default;
    ~HasChildren() = default;

private:
    // Short lists are scanned; a long one gets an index, so that linking stays linear in the
    // catalogue size whatever the number of children.
    static constexpr std::size_t kIndexThreshold = 16;

    bool Contains(const C* child) {
        if (!index && children.size() >= kIndexThreshold) {
            index = std::make_unique<std::unordered_set<const C*>>();
            index->reserve(children.size() * 2);
            for (const auto& existing : children) {
                index->insert(existing.get());
            }
        }
        if (index) {
            return index->count(child) != 0;
        }
        for (const auto& existing : children) {
            if (existing.get() == child) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::shared_ptr<C>> children;
    std::unique_ptr<std::unordered_set<const C*>> index;
};

}  // namespace valkor
