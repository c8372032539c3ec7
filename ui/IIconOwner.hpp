#pragma once

#include "platform/dg/Icon.hpp"
#include "support/VirtualSharedFromThis.hpp"

namespace valkor::ac::dgx {

// Anything that owns a dialog icon. Always owned by shared pointers, so that list entries and
// caches can hold on to the same icon.
class IIconOwner : public virtual valkor::VirtualSharedFromThis<IIconOwner> {
public:
    // Valid while the owner lives; may be an empty icon (a picture that did not decode).
    virtual const DG::Icon& GetIcon() const = 0;

    ~IIconOwner() override = default;
};

}  // namespace valkor::ac::dgx
