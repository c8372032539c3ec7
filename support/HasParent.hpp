#pragma once

#include <memory>

namespace valkor {

template <class P, class C>
class HasChildren;

// Weak link to the parent of a tree element; set only by the parent's AddChild.
template <class P>
class HasParent {
public:
    // Empty when there is no parent or the parent is gone.
    std::shared_ptr<P> GetParent() const { return parent.lock(); }

protected:
    HasParent() = default;
    ~HasParent() = default;

private:
    template <class, class>
    friend class HasChildren;

    std::weak_ptr<P> parent;
};

}  // namespace valkor
