/*
 * Turns catalogue attributes into the layered input of the figures calculation and decides which
 * structure a variation's usage builds. For that decision it runs the same planner as the tool
 * defaults, but answers its look-ups from the attribute file, so no host is needed. The look-up
 * object remembers the material and composite it found last, and the choice combines these
 * pointers with the finished plan. The pointers are not owned and rest on the database staying
 * alive.
 */
#include "figures/CatalogueStructures.hpp"

#include <cstdint>
#include <memory>
#include <string>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "support/TextConversion.hpp"

namespace brenk::figures {

namespace {

// Zero in an attribute counts as "no value", so that it does not enter the calculation as a real
// quantity: 0 becomes empty, 0.035 stays 0.035. Negative numbers pass through unchanged.
std::optional<double> Given(double value) {
    return value != 0 ? std::optional<double>(value) : std::nullopt;
}

// Finds what the planner asks for in the attribute file and remembers the last building material
// and composite found, which the plan then names by its choice alone.
class AttributeFileLookUp : public ToolNeedsLookUp {
public:
    explicit AttributeFileLookUp(const valkor::ac::AttributeDatabase& attributes)
        : attributes(attributes) {}

    std::int16_t LookUpFillIndex(const std::wstring& name) override {
        return Found(attributes.FindFill(name).get());
    }
    std::int16_t LookUpSurfaceMaterialIndex(const std::wstring& name) override {
        return Found(attributes.FindSurfaceMaterial(name).get());
    }
    std::int16_t LookUpBuildingMaterialIndex(const std::wstring& name) override {
        // Overwritten by each look-up, also by a failed one, which leaves null. The pointer
        // therefore always belongs to the planner's latest question and not to an earlier hit.
        buildingMaterial = attributes.FindBuildingMaterial(name).get();
        return Found(buildingMaterial);
    }
    std::int16_t LookUpCompositeIndex(const std::wstring& name) override {
        composite = attributes.FindComposite(name).get();
        return Found(composite);
    }
    // Library parts play no role in a layered structure; 0 is the answer for a part that does not
    // exist.
    std::int32_t LibraryPartIndex(const std::wstring&) override { return 0; }

    const valkor::ac::BuildingMaterialAttribute* buildingMaterial = nullptr;
    const valkor::ac::CompositeAttribute* composite = nullptr;

private:
    // Only tells found from missing. The 1 is no project index and must not be handed to the host
    // or used to find the attribute again.
    static std::int16_t Found(const void* attribute) { return attribute != nullptr ? 1 : -1; }

    const valkor::ac::AttributeDatabase& attributes;
};

// A reason names the material; a name the loader let through is valid UTF-16, but a
// hand-made model is not held to that.
std::string NameOf(const std::wstring& name) {
    try {
        return valkor::ToUtf8(name);
    } catch (const std::exception&) {
        std::string ascii;
        for (const wchar_t unit : name) {
            // The fallback replaces everything outside ASCII, not just the broken unit: "AB"
            // followed by a lone surrogate gives "AB?", and a valid umlaut in the same name
            // becomes "?" as well. The test for above 0 matters where wchar_t is signed, as a
            // negative unit would otherwise pass as ASCII.
            ascii.push_back(unit > 0 && unit < 0x80 ? static_cast<char>(unit) : '?');
        }
        return ascii;
    }
}

}  // namespace

MaterialValues MaterialValuesOf(const valkor::ac::BuildingMaterialAttribute& material) {
    MaterialValues values;
    values.name = NameOf(material.name);
    values.thermalConductivity = Given(material.thermalConductivity);
    values.density = Given(material.density);
    values.heatCapacity = Given(material.heatCapacity);
    values.embodiedEnergy = Given(material.embodiedEnergy);
    values.embodiedCarbon = Given(material.embodiedCarbon);
    return values;
}

StructureInput CompositeStructure(const valkor::ac::CompositeAttribute& composite) {
    StructureInput structure;
    structure.name = NameOf(composite.name);
    structure.layers.reserve(composite.Skins().size());
    for (const valkor::ac::CompositeSkin& skin : composite.Skins()) {
        LayerInput layer;
        // A skin without a building material still becomes a layer with its thickness, so the
        // layers keep the number and order of the skins.
        if (skin.buildingMaterial) {
            layer.material = MaterialValuesOf(*skin.buildingMaterial);
        }
        layer.thickness = skin.thickness;
        structure.layers.push_back(std::move(layer));
    }
    return structure;
}

StructureInput BasicStructure(const valkor::ac::BuildingMaterialAttribute& material,
                              double thickness) {
    StructureInput structure;
    structure.name = NameOf(material.name);
    structure.layers.push_back({MaterialValuesOf(material), thickness});
    return structure;
}

// Also serves as the list of usages that build a structure at all: an empty answer makes
// ChooseVariationStructure stop before it plans anything. A usage added here is planned and gets
// figures too.
std::optional<HeatFlow> HeatFlowOfUsage(int usage) {
    switch (usage) {
        case usage_kind::Wall:
            return HeatFlow::Horizontal;
        case usage_kind::Roof:
            return HeatFlow::Upward;
        case usage_kind::Slab:
        case usage_kind::Mesh:
            return HeatFlow::Downward;
        default:
            return std::nullopt;
    }
}

std::string_view StructureKindName(StructureKind kind) {
    return kind == StructureKind::Composite ? "composite" : "basic";
}

std::optional<VariationStructure> ChooseVariationStructure(
    const valkor::ac::AttributeDatabase& attributes, const ProductVariation& variation, int usage) {
    if (!HeatFlowOfUsage(usage)) {
        return std::nullopt;
    }
    // Has to be the object the planner is given below, because the plan says whether a composite
    // was chosen but the attribute itself is read from here.
    AttributeFileLookUp lookUp(attributes);
    // Every need looked up, so that a missing surface material does not hide the structure.
    const ToolPlan plan = PlanToolDefaults(variation, usage, 0, lookUp, ToolLookUps::Every);
    // Only these three shortfalls rule a structure out. Any other, such as a missing surface
    // material, leaves the layers known and is ignored.
    for (const ToolShortfall shortfall : {ToolShortfall::NoStructure, ToolShortfall::NoThickness,
                                          ToolShortfall::NoBuildingMaterial}) {
        if (plan.Lacks(shortfall)) {
            return std::nullopt;
        }
    }
    VariationStructure structure;
    if (plan.isComposite) {
        structure.kind = StructureKind::Composite;
        // The thickness keeps its default here, since a composite's skins bring their own.
        structure.composite = lookUp.composite;
    } else {
        structure.buildingMaterial = lookUp.buildingMaterial;
        // The plan counts in centimetres and the figures in metres: 17.5 becomes 0.175.
        structure.thickness = ThicknessInMetres(plan.thickness);
    }
    // Catches what the shortfalls above do not cover, such as a composite plan whose composite the
    // attribute file lacks. Callers can therefore dereference the pointer that matches the kind.
    if (structure.composite == nullptr && structure.buildingMaterial == nullptr) {
        return std::nullopt;
    }
    return structure;
}

}  // namespace brenk::figures
