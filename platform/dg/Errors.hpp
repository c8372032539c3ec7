#pragma once

#include <stdexcept>

namespace DG {

// A dialog's resource that cannot be used: the module is not registered, the dialog or one of
// the pictures and icons it names is missing or broken. The message names the module, the
// resource and the item.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An item object made for a number that the panel does not have, or for an item of another
// kind. The message names the dialog, the number and both kinds.
class ItemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace DG
