#pragma once

#include <cstddef>
#include <unordered_map>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"

namespace brenk::validate {

// Where every attribute of a database stands in its list; built once, read by any thread.
class AttributePositions {
public:
    explicit AttributePositions(const valkor::ac::AttributeDatabase& attributes);
    std::size_t Of(const valkor::ac::Attribute* attribute) const;

private:
    std::unordered_map<const valkor::ac::Attribute*, std::size_t> positions;
};

// Copies of the attributes a variation's create reaches (those it names and, through their
// references, every attribute they refer to, with the references pointing at the copies), as a
// database of their own whose lists keep the full database's order: the create finds by name
// exactly what it finds in the full database, and what it writes (GUIDs, report lines) goes
// into the copies only. Reads `full` and `positions` only, so threads may share them.
valkor::ac::AttributeDatabase CopyReachable(const valkor::ac::AttributeDatabase& full,
                                            const AttributePositions& positions,
                                            const ProductVariation& variation);

}  // namespace brenk::validate
