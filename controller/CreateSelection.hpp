#pragma once

#include <ostream>

#include "support/CreateProblem.hpp"

namespace valkor::ac {
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {

class ApplyVariationUsage;
class ProductVariation;
class VariationUsage;

// The create action for one selection, in its one order: the attributes the variation names are
// created or overwritten in the open project (ImportVariationAttributes), then the usage's tool's
// defaults are set with the 2D symbol `symbol2DMode` through `applier`. What the import reports
// goes to `report`, followed by what the applier wrote during this create. Needs an installed
// host; throws what the import throws, leaving what was created before in the project. Each
// problem line of `report` also goes to `problems` as a record, when there is one (the applier's
// own sink is restored afterwards).
//
// On the add-on's own model: the created attributes' project GUIDs are written into it, and a
// name the database lacks goes to the database's error stream.
void CreateSelection(const ProductVariation& variation, const VariationUsage& usage,
                     int symbol2DMode, valkor::ac::AttributeDatabase& attributes,
                     ApplyVariationUsage& applier, std::ostream& report,
                     valkor::CreateProblemSink* problems = nullptr);
// On a model that others share: it is only read, and a name the database lacks goes to
// `missingNames`. `applier` must look up in the same database.
void CreateSelection(const ProductVariation& variation, const VariationUsage& usage,
                     int symbol2DMode, const valkor::ac::AttributeDatabase& attributes,
                     std::ostream& missingNames, ApplyVariationUsage& applier, std::ostream& report,
                     valkor::CreateProblemSink* problems = nullptr);

}  // namespace brenk
