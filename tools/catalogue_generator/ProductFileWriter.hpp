#pragma once

#include "tools/catalogue_generator/CatalogueModel.hpp"
#include "tools/catalogue_generator/ReplicaPlan.hpp"
#include "tools/catalogue_generator/XmlWriter.hpp"

namespace brenk::generator {

// Writes the whole product database of a plan. The six product types and the two vocabularies
// are written once; families, products and variations once per copy, the last copy holding only
// its first variations and the families and products they belong to.
void WriteProductFile(const Catalogue& catalogue, const ReplicaPlan& plan, XmlWriter& out);

}  // namespace brenk::generator
