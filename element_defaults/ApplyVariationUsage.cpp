/*
 * Turns a variation and a usage into default settings of one host tool. Each Visit method passes
 * its usage constant to Apply, which has a plan made with this object as the source of look-ups,
 * keeps it in `lastPlan` and then carries it out through the matching setter. Look-ups go from a
 * name to the model attribute in the database and from there to the index in the open project, so
 * the attributes must already be imported. Problems do not stop the run by exception here: they
 * become lines on the error stream and records for the sink.
 */
#include "element_defaults/ApplyVariationUsage.hpp"

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "element_defaults/HostRecordHelpers.hpp"
#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/host/HostSlot.hpp"
#include "support/CreateProblem.hpp"
#include "support/ErrorCodeText.hpp"
#include "support/TextConversion.hpp"

namespace brenk {

namespace {

using platform::AttributeType;

// Where the applier's problem lines go: its error stream, and the sink when there is one.
struct Reports {
    // Built afresh for each call from the current stream and sink, so a sink exchanged between
    // creates takes effect at once.
    std::ostream& errors;
    valkor::CreateProblemSink* sink;

    void Tell(valkor::CreateProblemKind kind, std::string line,
              std::vector<std::string> ids) const {
        valkor::ReportCreateProblem(errors, sink, {kind, std::move(line), std::move(ids)});
    }
};

// The project index of a model attribute (null: the attribute file lacks it) found as `name`.
std::int16_t ProjectIndexOf(const valkor::ac::Attribute* attribute, const std::wstring& name,
                            AttributeType type, const Reports& reports) {
    const std::string utf8 = valkor::ToUtf8(name);
    if (attribute == nullptr) {
        // An empty name means that the variation asks for no such attribute, so it yields -1
        // without a line; a name that was given but not found is reported.
        if (!name.empty()) {
            reports.Tell(valkor::CreateProblemKind::ReferenceNotFound,
                         "Could not find reference for: " + utf8 +
                             "! (could be name mismatch or lacking attribute)",
                         {utf8});
        }
        return -1;
    }
    // The header holds just a pointer to this string, so it must live until the search returns.
    // The search uses the model attribute's own name, while `name` serves the messages.
    GS::UniString hostName(attribute->name);
    auto header = ZeroFilled<API_AttributeHeader>();
    header.type = type;
    header.nameText = &hostName;
    const std::int16_t index =
        platform::CurrentHost().SearchAttribute(&header) == NoError ? header.index : -1;
    // Valid indices start at 1. A failed search gives -1 and is reported, a successful one that
    // yields 0 is reported and returned as 0, and 12 is returned without a line.
    if (index < 1) {
        reports.Tell(valkor::CreateProblemKind::IndexNotFound,
                     "Could not find index of " + utf8 + "! (not imported to AC plan correctly?)",
                     {utf8});
    }
    return index;
}

// The project index of the attribute that the database's `find` finds by `name`.
template <class Found>
std::int16_t LookUpIn(
    const valkor::ac::AttributeDatabase* attributes,
    std::shared_ptr<Found> (valkor::ac::AttributeDatabase::*find)(const std::wstring&) const,
    const std::wstring& name, AttributeType type, const Reports& reports) {
    // Without a database nothing is found, so a non-empty name is reported as missing just as if
    // the database lacked it. The shared pointer keeps the attribute alive during the project
    // search.
    const std::shared_ptr<Found> found = attributes ? (attributes->*find)(name) : nullptr;
    return ProjectIndexOf(found.get(), name, type, reports);
}

// One line for the host call that a setter of the tool saw refused, so that a tool left unset is
// never taken for a set one.
void TellRefusal(const Reports& reports, const std::string& tool,
                 const ToolDefaultsResult& result) {
    // A null operation means that the setter saw no refusal; otherwise its name and error code go
    // into the line.
    if (result.refused.operation != nullptr) {
        reports.Tell(valkor::CreateProblemKind::HostRefusedToolCall,
                     "Could not set the " + tool + " tool's defaults: " + result.refused.operation +
                         " failed (" + valkor::ErrorCodeText(result.refused.code) + ")",
                     {tool, result.refused.operation});
    }
}

// Sets the tool's defaults as the plan says, when it can be set.
void CarryOut(const ToolPlan& plan, const Reports& reports) {
    // A plan that cannot be set makes no host call, so the tool keeps its previous defaults.
    if (!plan.Settable()) {
        return;
    }
    ToolDefaultsResult result;
    // The setters differ in what they take: a wall gets neither surface material nor fill, a mesh
    // has no composite flag, and objects and skylights need only the library part. A new usage
    // needs a case here as well as a Visit method.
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
        // Returns before the refusal check, as no setter ran and `result` holds nothing to tell.
        default:
            return;
    }
    TellRefusal(reports, std::string(VariationUsageToken(plan.usage)), result);
}

}  // namespace

// The database is kept as a plain pointer and not owned, so it must outlive the applier; null is
// allowed and makes the look-ups find nothing.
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

// The plan is complete before the first setter runs, so look-up problems are written ahead of any
// host refusal. It stays in `lastPlan` even when the host refuses the call.
void ApplyVariationUsage::Apply(const ProductVariation& variation, int usage, int symbol2DMode) {
    lastPlan = PlanToolDefaults(variation, usage, symbol2DMode, *this);
    CarryOut(lastPlan, {ErrorStream(), problems});
}

// The finder and the attribute type must name the same kind, here and in the look-ups below: the
// first selects the database's list, the second limits the search in the project. A mismatch would
// compile and look for the name among the wrong attributes.
std::int16_t ApplyVariationUsage::LookUpFillIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindFill, name, AttributeType::Fill,
                    {ErrorStream(), problems});
}

std::int16_t ApplyVariationUsage::LookUpSurfaceMaterialIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindSurfaceMaterial, name,
                    AttributeType::SurfaceMaterial, {ErrorStream(), problems});
}

std::int16_t ApplyVariationUsage::LookUpBuildingMaterialIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindBuildingMaterial, name,
                    AttributeType::BuildingMaterial, {ErrorStream(), problems});
}

std::int16_t ApplyVariationUsage::LookUpCompositeIndex(const std::wstring& name) {
    return LookUpIn(attributes, &valkor::ac::AttributeDatabase::FindComposite, name,
                    AttributeType::Composite, {ErrorStream(), problems});
}

// Only the first composite counts. An empty list is passed on as an empty name, so a variation
// without composites does not produce a missing-reference line.
std::int16_t ApplyVariationUsage::LookUpFirstCompositeIndex(const ProductVariation& variation) {
    const std::vector<std::wstring>& composites = variation.attributeIds.composites;
    return LookUpCompositeIndex(composites.empty() ? std::wstring() : composites.front());
}

std::int32_t ApplyVariationUsage::LibraryPartIndex(const std::wstring& name) {
    // Checked before the record is filled, because the copy below has no bound of its own and
    // would run past the fixed array. The limit applies to the name without its extension.
    if (name.size() > platform::LongestLibraryPartNameUnits) {
        const std::string utf8 = valkor::ToUtf8(name);
        valkor::ReportCreateProblem(
            ErrorStream(), problems,
            {valkor::CreateProblemKind::LibraryPartNameTooLong,
             "Library part name too long for the host (at most " +
                 std::to_string(platform::LongestLibraryPartNameUnits) + " UTF-16 units): " + utf8,
             {utf8}});
        // No library part is expressed by 0 here, unlike the -1 of the attribute look-ups.
        return 0;
    }
    // The zero fill leaves zeros behind the copied name and keeps the index at 0 unless the search
    // writes one.
    auto part = ZeroFilled<API_LibraryPartRecord>();
    const GS::UniString file(name + std::wstring(platform::LibraryPartExtension));
    std::copy(file.Units().begin(), file.Units().end(), std::begin(part.fileName));
    platform::CurrentHost().SearchLibraryPart(&part, false, false);
    // Takes over the location that the search may have attached to the record, so that it is freed
    // on return; a null pointer does no harm.
    std::unique_ptr<IO::Location> attached(part.location);
    return part.index;
}

}  // namespace brenk
