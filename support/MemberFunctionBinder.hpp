#pragma once

#include <functional>

namespace valkor {

// Data-free base of T that turns member functions into callbacks bound to the raw `this`: no
// ownership is taken, so a callback must not outlive the object.
template <class T>
class MemberFunctionBinder {
public:
    std::function<void()> Bind(void (T::*member)()) {
        T* self = static_cast<T*>(this);
        return [self, member]() { (self->*member)(); };
    }

    template <class A>
    std::function<void(A)> Bind(void (T::*member)(A)) {
        T* self = static_cast<T*>(this);
        return [self, member](A argument) { (self->*member)(std::forward<A>(argument)); };
    }

    // The fixed flag is stored in the callback.
    template <class A>
    std::function<void(A)> Bind(void (T::*member)(A, bool), bool flag) {
        T* self = static_cast<T*>(this);
        return
            [self, member, flag](A argument) { (self->*member)(std::forward<A>(argument), flag); };
    }

protected:
    MemberFunctionBinder() = default;
    ~MemberFunctionBinder() = default;
};

}  // namespace valkor
