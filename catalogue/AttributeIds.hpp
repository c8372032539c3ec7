#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace brenk {

// The names (as the attribute file names them, not project indices) of the attributes a
// variation needs. An empty name means the variation needs no such attribute.
struct AttributeIds {
    std::wstring gsmObject;
    std::wstring fill2D;
    std::wstring imageFill2D;
    std::wstring buildingMaterial;
    std::wstring surfaceMaterial;
    // In file order; the element defaults use the first.
    std::vector<std::wstring> composites;

    // Writes the labelled names, UTF-8, without line end; each value runs straight into the next
    // label. Throws utf8::exception for a name that is not valid UTF-16.
    std::ostream& Print(std::ostream& stream) const;

    friend std::ostream& operator<<(std::ostream& stream, const AttributeIds& ids) {
        return ids.Print(stream);
    }
};

}  // namespace brenk
