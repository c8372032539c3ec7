#pragma once

#include "tools/catalogue_generator/CatalogueModel.hpp"
#include "tools/catalogue_generator/ReplicaPlan.hpp"
#include "tools/catalogue_generator/XmlWriter.hpp"

namespace brenk::generator {

// Writes the whole attribute file: every group holds the sample's attributes once per copy of
// the plan (the last, shortened copy included), numbered on from one copy to the next.
void WriteAttributeFile(const AttributeSet& attributes, const ReplicaPlan& plan, XmlWriter& out);

}  // namespace brenk::generator
