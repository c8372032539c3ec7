#pragma once

#include "attribute_creation/FillResource.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "platform/host/HostLimits.hpp"

namespace valkor::ac::interop {

inline constexpr const char* TooManyDashes =
    "Too many dashes in a fill line for the host (at most 16383) in fill: ";
static_assert(platform::MostDashPairs == 16383, "TooManyDashes states the count");

// A vector fill: one fill-line entry per model line and one list of (dash, gap) pairs shared by
// all lines. A line with as many dashes as gaps uses 2n doubles of that list from its part
// offset; any other line uses none (part count and offset 0) and adds nothing to the list. A line
// of more pairs than the host's 16-bit part count holds rejects the resource (see Rejection).
class VectorFillResource : public FillResource<VectorFillAttribute, platform::VectorFillSubtype> {
public:
    void FillFromModel(Model2APIImporterContext& context) override;
};

}  // namespace valkor::ac::interop
