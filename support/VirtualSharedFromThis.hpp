#pragma once

#include <memory>

namespace valkor {

// Polymorphic root of classes that reach shared ownership along several (virtual) inheritance
// paths; exists once per object because every user inherits it virtually.
class VirtualSharedFromThisBase : public std::enable_shared_from_this<VirtualSharedFromThisBase> {
public:
    virtual ~VirtualSharedFromThisBase() = default;
};

// shared_from_this typed as T. Empty when the object is not a T; std::bad_weak_ptr when the
// object is not owned by a shared pointer.
template <class T>
class VirtualSharedFromThis : public virtual VirtualSharedFromThisBase {
public:
    std::shared_ptr<T> shared_from_this() {
        return std::dynamic_pointer_cast<T>(VirtualSharedFromThisBase::shared_from_this());
    }
    std::shared_ptr<const T> shared_from_this() const {
        return std::dynamic_pointer_cast<const T>(VirtualSharedFromThisBase::shared_from_this());
    }
};

// Data-free mix-in of a concrete class D whose hierarchy already has a VirtualSharedFromThis:
// gives shared_from_this typed as D. D derives from SharedFromThisCaster<D> publicly (the mix-in
// itself is not polymorphic, so it reaches the shared root through D). Throws std::bad_weak_ptr
// when the object is not owned by a shared pointer.
template <class D>
class SharedFromThisCaster {
public:
    std::shared_ptr<D> shared_from_this() {
        D& self = static_cast<D&>(*this);
        return std::dynamic_pointer_cast<D>(self.VirtualSharedFromThisBase::shared_from_this());
    }
    std::shared_ptr<const D> shared_from_this() const {
        const D& self = static_cast<const D&>(*this);
        return std::dynamic_pointer_cast<const D>(
            self.VirtualSharedFromThisBase::shared_from_this());
    }

protected:
    ~SharedFromThisCaster() = default;
};

}  // namespace valkor
