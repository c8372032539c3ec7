#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "catalogue/IdNamePair.hpp"
#include "support/Printable.hpp"

namespace brenk {

// Common head of the four catalogue tree classes: identifier, display name and icon. Elements
// are always owned by shared pointers (a parent hands itself out when it adopts a child); they are
// filled by the loader and only read afterwards.
class ProductDBElement : public IdNamePair,
                         public std::enable_shared_from_this<ProductDBElement>,
                         public valkor::Printable<ProductDBElement> {
public:
    // File name of the element's icon image (UTF-8); empty when the catalogue gives none.
    std::string icon;

    // Writes "(" + display name + ")" as UTF-8, without line end, and returns the stream; a
    // variation writes its own format. Throws utf8::exception for a name that is not valid UTF-16.
    virtual std::ostream& Print(std::ostream& stream) const;

    virtual ~ProductDBElement() = default;
};

}  // namespace brenk
