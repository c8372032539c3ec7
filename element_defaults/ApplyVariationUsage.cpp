#include "element_defaults/ApplyVariationUsage.hpp"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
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

// Sets the tool's defaults as the plan says, when it can be set.
void CarryOut(const ToolPlan& plan, std::ostream& errors) {
    if (!plan.Settable()) {
        return;
    }
    ToolDefaultsResult result;
    switch (plan.usage) {
        case usage_kind::Wall:
            result = SetWallDefaults(plan.isComposite, plan.structureIndex, plan.thickness);
            break;
        case usage_kind::Slab:
            result = SetSlabDefaults(plan.isComposite, plan.structureIndex, plan.thickness,
                                     plan.surfaceMaterialIndex, plan.fillIndex);
            break;
        case usage_kind::Roof:
            result = SetRoofDefaults(plan.isComposite, plan.structureIndex, plan.thickness,
                                     plan.surfaceMaterialIndex, plan.fillIndex);
            break;
        case usage_kind::Fill:
            result = SetFillDefaults(plan.fillIndex);
            break;
        case usage_kind::Mesh:
            result = SetMeshDefaults(plan.structureIndex, plan.thickness, plan.surfaceMaterialIndex,
                                     plan.fillIndex);
            break;
        case usage_kind::Object:
            result = SetObjectDefaults(plan.libraryPartIndex);
            break;
        case usage_kind::Skylight:
            result = SetSkylightDefaults(plan.libraryPartIndex);
            break;
        default:
            return;
    }
    TellRefusal(errors, std::string(VariationUsageToken(plan.usage)).c_str(), result);
}

}  // namespace

ApplyVariationUsage::ApplyVariationUsage(const valkor::ac::AttributeDatabase* attributes)
    : attributes(attributes) {}

void ApplyVariationUsage::VisitWall(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Wall, symbol2DMode);
}

void ApplyVariationUsage::VisitSlab(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Slab, symbol2DMode);
}

void ApplyVariationUsage::VisitRoof(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Roof, symbol2DMode);
}

void ApplyVariationUsage::VisitFill(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Fill, symbol2DMode);
}

void ApplyVariationUsage::VisitMesh(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Mesh, symbol2DMode);
}

void ApplyVariationUsage::VisitObject(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Object, symbol2DMode);
}

void ApplyVariationUsage::VisitSkylight(const ProductVariation& variation, int symbol2DMode) {
    Apply(variation, usage_kind::Skylight, symbol2DMode);
}

void ApplyVariationUsage::Apply(const ProductVariation& variation, int usage, int symbol2DMode) {
    lastPlan = PlanToolDefaults(variation, usage, symbol2DMode, *this);
    CarryOut(lastPlan, ErrorStream());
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
