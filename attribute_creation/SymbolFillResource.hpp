#pragma once

#include "attribute_creation/FillResource.hpp"
#include "attributes/SymbolFillAttribute.hpp"

namespace valkor::ac::interop {

// A symbol fill: one symbol-line entry per segment of the motif.
class SymbolFillResource : public FillResource<SymbolFillAttribute, platform::SymbolFillSubtype> {
public:
    void FillFromModel(Model2APIImporterContext& context) override;
};

}  // namespace valkor::ac::interop
