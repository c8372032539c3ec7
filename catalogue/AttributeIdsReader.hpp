#pragma once

#include <pugixml.hpp>

#include "catalogue/AttributeIds.hpp"
#include "support/XmlQuery.hpp"

namespace valkor::importers {

// Reads an AttributeResources element: each child text is an attribute name, "false" in any
// letter case meaning none; `composite` is a comma-separated list, empty pieces kept, and none at
// all when it is empty or contains "false" anywhere. Missing children read as empty names.
// Malformed UTF-8 throws utf8::exception.
template <>
struct XmlElementReader<brenk::AttributeIds> {
    static brenk::AttributeIds Read(const pugi::xml_node& node);
};

}  // namespace valkor::importers
