#pragma once

#include <pugixml.hpp>
#include <vector>

namespace brenk {

// The element each entry of a loaded product database was read from, list by list in the
// database's own order (a layout or colour given twice stands once, as in the database), for
// tools that tell where in the file an entry is. The nodes live as long as the parsed document.
struct ProductDBPlaces {
    std::vector<pugi::xml_node> layouts;
    std::vector<pugi::xml_node> colors;
    std::vector<pugi::xml_node> types;
    std::vector<pugi::xml_node> families;
    std::vector<pugi::xml_node> products;
    std::vector<pugi::xml_node> variations;
};

}  // namespace brenk
