#pragma once

#include <cstdint>

#include "platform/dg/Icon.hpp"
#include "ui/IIconOwner.hpp"

namespace valkor::ac::dgx {

// An icon of the add-on's own resource module.
class ResourceIcon : public IIconOwner {
public:
    // The icon (or picture) of that number; an empty icon when the module has none. Numbers
    // are 32-bit: the add-on's icons lie above the 16-bit range. Throws platform::NoHostError
    // when no host is installed.
    explicit ResourceIcon(std::int32_t number);

    const DG::Icon& GetIcon() const override { return icon; }

private:
    DG::Icon icon;
};

}  // namespace valkor::ac::dgx
