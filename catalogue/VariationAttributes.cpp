// The variation operations that need the attribute model; kept apart so that the rest of the
// catalogue reads without it.
#include <array>
#include <cstddef>
#include <ostream>
#include <utility>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductVariation.hpp"
#include "support/LoadProblem.hpp"
#include "support/TextConversion.hpp"

namespace brenk {

namespace {

// A start-up problem about one of the variation's resource names.
valkor::LoadProblem NameProblem(valkor::LoadProblemKind kind, const char* message,
                                const ProductVariation& variation, const char* field,
                                const std::wstring& name) {
    valkor::LoadProblem problem;
    problem.kind = kind;
    problem.ids = {valkor::ToUtf8(variation.id), valkor::ToUtf8(name)};
    problem.line = message + problem.ids[1];
    problem.object = &variation;
    problem.field = field;
    return problem;
}

// Where a variation's single names led, each looked up once; null for a name that is empty or
// finds nothing.
struct NamedEntries {
    const std::shared_ptr<valkor::ac::FillAttribute>* fill2D = nullptr;
    const std::shared_ptr<valkor::ac::FillAttribute>* imageFill2D = nullptr;
    const std::shared_ptr<valkor::ac::SurfaceMaterialAttribute>* surfaceMaterial = nullptr;
    const std::shared_ptr<valkor::ac::BuildingMaterialAttribute>* buildingMaterial = nullptr;
};

// Reports a non-empty name that found nothing; passes the entry on.
template <class T>
const std::shared_ptr<T>* Checked(const ProductVariation& variation, const char* field,
                                  const std::wstring& name, const std::shared_ptr<T>* entry,
                                  std::ostream& missingNames, valkor::LoadProblemSink* problems) {
    if (entry == nullptr && !name.empty()) {
        valkor::ReportLoadProblem(
            missingNames, problems,
            NameProblem(valkor::LoadProblemKind::MissingAttribute,
                        "Attribute was not found in xml: ", variation, field, name));
    }
    return entry;
}

// The look-ups of a variation's names, one per field, straight in the database.
class DirectLookUps {
public:
    explicit DirectLookUps(const valkor::ac::AttributeDatabase& attributes)
        : attributes(attributes) {}

    auto Fill2D(const std::wstring& name) { return attributes.FillEntry(name); }
    auto ImageFill2D(const std::wstring& name) { return attributes.FillEntry(name); }
    auto SurfaceMaterial(const std::wstring& name) { return attributes.SurfaceMaterialEntry(name); }
    auto BuildingMaterial(const std::wstring& name) {
        return attributes.BuildingMaterialEntry(name);
    }
    auto Composite(std::size_t /*position*/, const std::wstring& name) {
        return attributes.CompositeEntry(name);
    }

private:
    const valkor::ac::AttributeDatabase& attributes;
};

// The look-ups over a pass of many variations in order. Neighbouring variations, of one product
// mostly, repeat most of their names, and comparing a name with the field's previous one costs
// less than hashing it; `name` must live until the next look-up of its field.
class RepeatedLookUps {
public:
    explicit RepeatedLookUps(const valkor::ac::AttributeDatabase& attributes)
        : direct(attributes) {}

    auto Fill2D(const std::wstring& name) {
        return fill2D.Find(name, [this](const auto& n) { return direct.Fill2D(n); });
    }
    auto ImageFill2D(const std::wstring& name) {
        return imageFill2D.Find(name, [this](const auto& n) { return direct.ImageFill2D(n); });
    }
    auto SurfaceMaterial(const std::wstring& name) {
        return surfaceMaterial.Find(name,
                                    [this](const auto& n) { return direct.SurfaceMaterial(n); });
    }
    auto BuildingMaterial(const std::wstring& name) {
        return buildingMaterial.Find(name,
                                     [this](const auto& n) { return direct.BuildingMaterial(n); });
    }
    // A list's names differ from each other, so each place in it is compared with the same place
    // of the previous list.
    auto Composite(std::size_t position, const std::wstring& name) {
        const auto find = [this](const auto& n) { return direct.Composite(0, n); };
        return position < composites.size() ? composites[position].Find(name, find) : find(name);
    }

private:
    template <class T>
    struct Previous {
        template <class LookUp>
        const std::shared_ptr<T>* Find(const std::wstring& name, const LookUp& find) {
            if (last == nullptr || *last != name) {
                entry = find(name);
            }
            last = &name;
            return entry;
        }
        const std::wstring* last = nullptr;
        const std::shared_ptr<T>* entry = nullptr;
    };

    DirectLookUps direct;
    Previous<valkor::ac::FillAttribute> fill2D;
    Previous<valkor::ac::FillAttribute> imageFill2D;
    Previous<valkor::ac::SurfaceMaterialAttribute> surfaceMaterial;
    Previous<valkor::ac::BuildingMaterialAttribute> buildingMaterial;
    std::array<Previous<valkor::ac::CompositeAttribute>, 4> composites;
};

// Looks every name of the variation up once, in the order vector fill, image fill, surface
// material, building material, composites: each that finds nothing gets its line, each found
// is handed to `found` in that order.
template <class LookUps, class Found>
NamedEntries CheckNames(const ProductVariation& variation, LookUps& lookUps,
                        std::ostream& missingNames, valkor::LoadProblemSink* problems,
                        const Found& found) {
    const AttributeIds& ids = variation.attributeIds;
    const auto check = [&](const char* field, const std::wstring& name, const auto* entry) {
        if (Checked(variation, field, name, entry, missingNames, problems) != nullptr) {
            found(*entry);
        }
        return entry;
    };
    NamedEntries entries;
    entries.fill2D = check("fill2d", ids.fill2D, lookUps.Fill2D(ids.fill2D));
    entries.imageFill2D = check("bitmap2d", ids.imageFill2D, lookUps.ImageFill2D(ids.imageFill2D));
    entries.surfaceMaterial =
        check("surfaceMaterial", ids.surfaceMaterial, lookUps.SurfaceMaterial(ids.surfaceMaterial));
    entries.buildingMaterial = check("buildingMaterial", ids.buildingMaterial,
                                     lookUps.BuildingMaterial(ids.buildingMaterial));
    for (std::size_t i = 0; i < ids.composites.size(); ++i) {
        check("composite", ids.composites[i], lookUps.Composite(i, ids.composites[i]));
    }
    return entries;
}

// Makes `fill` the material's fill, or reports that the variation's vector fill found none.
void Bind(const ProductVariation& variation, valkor::ac::SurfaceMaterialAttribute& material,
          const std::shared_ptr<valkor::ac::FillAttribute>* fill, std::ostream& errors,
          valkor::LoadProblemSink* problems) {
    if (fill != nullptr) {
        material.fill = *fill;
    } else {
        valkor::ReportLoadProblem(errors, problems,
                                  NameProblem(valkor::LoadProblemKind::UnboundSurfaceMaterial,
                                              "No 2D_fill entry for Surface material ", variation,
                                              "fill2d", variation.attributeIds.surfaceMaterial));
    }
}

}  // namespace

void ProductVariation::CollectAttributes(
    valkor::ac::AttributeDatabase& attributes,
    std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
    valkor::LoadProblemSink* problems) const {
    CollectAttributes(std::as_const(attributes), collected, attributes.ErrorStream(), problems);
}

void ProductVariation::CollectAttributes(
    const valkor::ac::AttributeDatabase& attributes,
    std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected, std::ostream& missingNames,
    valkor::LoadProblemSink* problems) const {
    DirectLookUps lookUps(attributes);
    CheckNames(*this, lookUps, missingNames, problems,
               [&collected](const auto& attribute) { collected.push_back(attribute); });
}

void ProductVariation::BindSurfaceMaterialFill(valkor::ac::AttributeDatabase& attributes,
                                               std::ostream& errors,
                                               valkor::LoadProblemSink* problems) const {
    if (const auto* material = attributes.SurfaceMaterialEntry(attributeIds.surfaceMaterial)) {
        Bind(*this, **material, attributes.FillEntry(attributeIds.fill2D), errors, problems);
    }
}

void ProductDB::BindSurfaceMaterialFills(valkor::ac::AttributeDatabase& attributes,
                                         std::ostream& errors,
                                         valkor::LoadProblemSink* problems) const {
    for (const auto& variation : variations) {
        variation->BindSurfaceMaterialFill(attributes, errors, problems);
    }
}

ProductDB::SurfaceMaterialBindings ProductDB::CheckAttributeNames(
    valkor::ac::AttributeDatabase& attributes, valkor::LoadProblemSink* problems) const {
    SurfaceMaterialBindings bindings;
    bindings.reserve(variations.size());
    std::ostream& missingNames = attributes.ErrorStream();
    RepeatedLookUps lookUps(attributes);
    for (const auto& variation : variations) {
        const NamedEntries entries =
            CheckNames(*variation, lookUps, missingNames, problems, [](const auto&) {});
        if (entries.surfaceMaterial != nullptr) {
            bindings.push_back({variation.get(), entries.surfaceMaterial->get(), entries.fill2D});
        }
    }
    return bindings;
}

void ProductDB::BindSurfaceMaterialFills(const SurfaceMaterialBindings& bindings,
                                         std::ostream& errors,
                                         valkor::LoadProblemSink* problems) const {
    for (const SurfaceMaterialBinding& binding : bindings) {
        Bind(*binding.variation, *binding.material, binding.fill, errors, problems);
    }
}

}  // namespace brenk
