#pragma once

#include <pugixml.hpp>
#include <vector>

namespace valkor::ac {

// The element each attribute of a loaded database was read from, list by list in the database's
// own order (a Fill element of several kinds stands once per kind), for tools that tell where
// in the file an attribute is. The nodes live as long as the parsed document.
struct AttributePlaces {
    std::vector<pugi::xml_node> fills;
    std::vector<pugi::xml_node> surfaceMaterials;
    std::vector<pugi::xml_node> buildingMaterials;
    std::vector<pugi::xml_node> composites;
};

}  // namespace valkor::ac
