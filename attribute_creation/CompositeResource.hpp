#pragma once

#include "attribute_creation/AttributeAPIResource.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "platform/host/HostLimits.hpp"

namespace valkor::ac::interop {

inline constexpr const char* TooManySkins =
    "Too many skins for the host (at most 32767) in composite: ";
static_assert(platform::MostSkins == 32767, "TooManySkins states the count");

// A composite structure: one skin entry per skin, its building material imported first (index
// 0 without one), and one skin-line entry per line component. Throws valkor::ValkorException
// "boost::size(a.LineComponents()) != c.nComps + 1" unless there is one line component more
// than skins; that check comes before any skin's building material is imported. More skins than
// the host's 16-bit skin count holds reject the resource (see Rejection), before any skin's
// building material is imported.
class CompositeResource : public AttributeAPIResource<CompositeAttribute, API_CompWallType,
                                                      platform::AttributeType::Composite> {
public:
    void FillFromModel(Model2APIImporterContext& context) override;
};

}  // namespace valkor::ac::interop
