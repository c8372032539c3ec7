#include "element_defaults/ApplyVariationUsage.hpp"

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"
#include "element_defaults/HostRecordHelpers.hpp"
#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/host/HostSlot.hpp"
#include "support/ErrorCodeText.hpp"
#include "support/TextConversion.hpp"

namespace brenk {

namespace {

using platform::AttributeType;

// The project index of a model attribute (null: the attribute file lacks it) found as `name`.
std::int16_t ProjectIndexOf(const valkor::ac::Attribute* attribute, const std::wstring& name,
                            AttributeType type, std::ostream& errors) {
    if (attribute == nullptr) {
        if (!name.empty()) {
            errors << "Could not find reference for: " << valkor::ToUtf8(name)
                   << "! (could be name mismatch or lacking attribute)" << std::endl;
        }
        return -1;
    }
    GS::UniString hostName(attribute->name);
    auto header = ZeroFilled<API_AttributeHeader>();
    header.type = type;
    header.nameText = &hostName;
    const std::int16_t index =
        platform::CurrentHost().SearchAttribute(&header) == NoError ? header.index : -1;
    if (index < 1) {
        errors << "Could not find index of " << valkor::ToUtf8(name)
               << "! (not imported to AC plan correctly?)" << std::endl;
    }
    return index;
}

// The project index of the attribute that the database's `find` finds by `name`.
template <class Found>
std::int16_t LookUpIn(
    const valkor::ac::AttributeDatabase* attributes,
    std::shared_ptr<Found> (valkor::ac::AttributeDatabase::*find)(const std::wstring&) const,
    const std::wstring& name, AttributeType type, std::ostream& errors) {
    const std::shared_ptr<Found> found = attributes ? (attributes->*find)(name) : nullptr;
    return ProjectIndexOf(found.get(), name, type, errors);
}

// One line for the host call that a setter of the tool saw refused, so that a tool left unset is
// never taken for a set one.
void TellRefusal(std::ostream& errors, const char* tool, const ToolDefaultsResult& result) {
    if (result.refused.operation != nullptr) {
        errors << "Could not set the " << tool << " tool's defaults: " << result.refused.operation
               << " failed (" << valkor::ErrorCodeText(result.refused.code) << ")" << std::endl;
    }
}

// The fill of the chosen 2D symbol: the vector fill, the image fill, or 0 for none.
std::int16_t ChosenSymbolFillIndex(ApplyVariationUsage& applier, const ProductVariation& variation,
                                   int symbol2DMode) {
    if (symbol2DMode == 1) {
        return applier.LookUpFillIndex(variation.attributeIds.fill2D);
    }
    if (symbol2DMode == 2) {
        return applier.LookUpFillIndex(variation.attributeIds.imageFill2D);
    }
    return 0;
}

// Walls, slabs and roofs: the building material with the variation's thickness, or else the
// first composite.
template <class Setter>
void ApplyStructure(ApplyVariationUsage& applier, const ProductVariation& variation,
                    Setter setStructure) {
    const std::int16_t buildingMaterial =
        applier.LookUpBuildingMaterialIndex(variation.attributeIds.buildingMaterial);
    if (buildingMaterial < 1) {
        const std::int16_t composite = applier.LookUpFirstCompositeIndex(variation);
        if (composite > 0) {
            setStructure(true, composite, 0.0);
        }
    } else if (variation.thickness > 0) {
        setStructure(false, buildingMaterial, variation.thickness);
    }
}

// Slabs and roofs: the surface material is required before the structure is looked up.
void ApplyCoveredStructure(ApplyVariationUsage& applier, const ProductVariation& variation,
                           std::int16_t fillIndex, const char* tool,
                           ToolDefaultsResult (*setter)(bool, std::int16_t, double, std::int16_t,
                                                        std::int16_t)) {
    const std::int16_t surfaceMaterial =
        applier.LookUpSurfaceMaterialIndex(variation.attributeIds.surfaceMaterial);
    if (surfaceMaterial < 1) {
        return;
    }
    ApplyStructure(applier, variation, [&](bool isComposite, std::int16_t index, double thickness) {
        TellRefusal(applier.ErrorStream(), tool,
                    setter(isComposite, index, thickness, surfaceMaterial, fillIndex));
    });
}

void ApplyLibraryPart(ApplyVariationUsage& applier, const ProductVariation& variation,
                      const char* tool, ToolDefaultsResult (*setter)(std::int32_t)) {
    const std::int32_t part = applier.LibraryPartIndex(variation.attributeIds.gsmObject);
    if (part != 0) {
        TellRefusal(applier.ErrorStream(), tool, setter(part));
    }
}

}  // namespace

ApplyVariationUsage::ApplyVariationUsage(const valkor::ac::AttributeDatabase* attributes)
    : attributes(attributes) {}

void ApplyVariationUsage::VisitWall(const ProductVariation& variation, int /*symbol2DMode*/) {
    ApplyStructure(
        *this, variation, [this](bool isComposite, std::int16_t index, double thickness) {
            TellRefusal(ErrorStream(), "wall", SetWallDefaults(isComposite, index, thickness));
        });
}

void ApplyVariationUsage::VisitSlab(const ProductVariation& variation, int symbol2DMode) {
    std::int16_t fill = -1;
    if (symbol2DMode == 1) {
        fill = 0;
    } else if (symbol2DMode == 2) {
        fill = LookUpFillIndex(variation.attributeIds.imageFill2D);
    }
    ApplyCoveredStructure(*this, variation, fill, "slab", SetSlabDefaults);
}

void ApplyVariationUsage::VisitRoof(const ProductVariation& variation, int symbol2DMode) {
    const std::int16_t fill =
        symbol2DMode == 1 ? LookUpFillIndex(variation.attributeIds.fill2D) : std::int16_t{0};
    ApplyCoveredStructure(*this, variation, fill, "roof", SetRoofDefaults);
}

void ApplyVariationUsage::VisitFill(const ProductVariation& variation, int symbol2DMode) {
    const std::int16_t fill = ChosenSymbolFillIndex(*this, variation, symbol2DMode);
    if (fill > 0) {
        TellRefusal(ErrorStream(), "fill", SetFillDefaults(fill));
    }
}

void ApplyVariationUsage::VisitMesh(const ProductVariation& variation, int symbol2DMode) {
    const std::int16_t fill = ChosenSymbolFillIndex(*this, variation, symbol2DMode);
    const std::int16_t buildingMaterial =
        LookUpBuildingMaterialIndex(variation.attributeIds.buildingMaterial);
    if (buildingMaterial < 1 || !(variation.thickness > 0)) {
        return;
    }
    const std::int16_t surfaceMaterial =
        LookUpSurfaceMaterialIndex(variation.attributeIds.surfaceMaterial);
    if (surfaceMaterial > 0) {
        TellRefusal(ErrorStream(), "mesh",
                    SetMeshDefaults(buildingMaterial, variation.thickness, surfaceMaterial, fill));
    }
}

void ApplyVariationUsage::VisitObject(const ProductVariation& variation, int /*symbol2DMode*/) {
    ApplyLibraryPart(*this, variation, "object", SetObjectDefaults);
}

void ApplyVariationUsage::VisitSkylight(const ProductVariation& variation, int /*symbol2DMode*/) {
    ApplyLibraryPart(*this, variation, "skylight", SetSkylightDefaults);
}

std::int16_t ApplyVariationUsage::LookUpFillIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindFill, name, AttributeType::Fill,
                    ErrorStream());
}

std::int16_t ApplyVariationUsage::LookUpSurfaceMaterialIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindSurfaceMaterial, name,
                    AttributeType::SurfaceMaterial, ErrorStream());
}

std::int16_t ApplyVariationUsage::LookUpBuildingMaterialIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindBuildingMaterial, name,
                    AttributeType::BuildingMaterial, ErrorStream());
}

std::int16_t ApplyVariationUsage::LookUpCompositeIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindComposite, name,
                    AttributeType::Composite, ErrorStream());
}

std::int16_t ApplyVariationUsage::LookUpFirstCompositeIndex(const ProductVariation& variation) {
    const std::vector<std::wstring>& composites = variation.attributeIds.composites;
    return LookUpCompositeIndex(composites.empty() ? std::wstring() : composites.front());
}

std::int32_t ApplyVariationUsage::LibraryPartIndex(const std::wstring& name) {
    if (name.size() > platform::LongestLibraryPartNameUnits) {
        ErrorStream() << "Library part name too long for the host (at most "
                      << platform::LongestLibraryPartNameUnits
                      << " UTF-16 units): " << valkor::ToUtf8(name) << std::endl;
        return 0;
    }
    auto part = ZeroFilled<API_LibraryPartRecord>();
    const GS::UniString file(name + std::wstring(platform::LibraryPartExtension));
    std::copy(file.Units().begin(), file.Units().end(), std::begin(part.fileName));
    platform::CurrentHost().SearchLibraryPart(&part, false, false);
    std::unique_ptr<IO::Location> attached(part.location);
    return part.index;
}

}  // namespace brenk
