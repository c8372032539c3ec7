#include "tools/brenk_pm/validate/UsageChecks.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "attributes/CompositeAttribute.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "platform/host/HostLimits.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/validate/ElementValues.hpp"

namespace brenk::validate {

namespace {

using valkor::ToUtf8;

enum Kind { kWall = 0, kSlab, kRoof, kFill, kMesh, kObject, kSkylight };

// A composite's skins are metres thick, a variation centimetres.
constexpr double kThicknessTolerance = 0.001;

class VariationUsages {
public:
    VariationUsages(const Catalogue& catalogue, const LibraryParts& library, std::size_t index,
                    ProblemList& problems)
        : named(catalogue.Named(index)),
          library(library),
          variation(*catalogue.Startup().productDB.GetVariations()[index]),
          ids(variation.attributeIds),
          at(catalogue.ProductFile().At(catalogue.VariationElement(index))),
          id(ToUtf8(variation.id)),
          problems(problems) {}

    void Check() {
        if (variation.bitmap2DEnabled && ids.imageFill2D.empty()) {
            Error("bitmap2DEnabled offers the bitmap 2D symbol, but bitmap2d names no image fill");
        }
        for (const auto& usage : variation.usages) {
            Check(usage->GetIndex());
        }
    }

private:
    void Check(int kind) {
        const std::string tool(VariationUsageToken(kind));
        switch (kind) {
            case kWall:
                Structure(tool, true);
                break;
            case kSlab:
            case kRoof:
                if (named.surfaceMaterial == nullptr) {
                    Error(std::string("the ") + tool +
                              " tool needs a surface material of the attribute file; nothing is "
                              "created",
                          {tool, ToUtf8(ids.surfaceMaterial)});
                }
                Structure(tool, false);
                break;
            case kFill:
                if (!variation.bitmap2DEnabled && !variation.empty2DEnabled) {
                    Error(
                        "the fill tool takes its fill from the 2D symbol, and the variation "
                        "offers no 2D choice (bitmap2DEnabled, empty2DEnabled); nothing is "
                        "created",
                        {tool});
                }
                break;
            case kMesh:
                if (named.buildingMaterial == nullptr || !(variation.thickness > 0) ||
                    named.surfaceMaterial == nullptr) {
                    Error(
                        "the mesh tool needs a building material, a thickness above 0 and a "
                        "surface material; nothing is created",
                        {tool, ToUtf8(ids.buildingMaterial), ToUtf8(ids.surfaceMaterial)});
                }
                break;
            case kObject:
            case kSkylight:
                LibraryPart(tool);
                break;
            default:
                break;
        }
        if (kind == kRoof || kind == kFill || kind == kMesh) {
            VectorSymbol(tool);
        }
    }

    // Walls, slabs and roofs: the building material with the thickness, or else the first
    // composite.
    void Structure(const std::string& tool, bool checkThickness) {
        if (named.buildingMaterial != nullptr) {
            if (!(variation.thickness > 0)) {
                Error(std::string("the ") + tool +
                          " tool takes the building material only with a thickness above 0; "
                          "nothing is created",
                      {tool, ToUtf8(ids.buildingMaterial)});
            }
            return;
        }
        const std::wstring first = ids.composites.empty() ? std::wstring() : ids.composites[0];
        const valkor::ac::CompositeAttribute* composite = named.firstComposite;
        if (composite == nullptr) {
            Error(std::string("the ") + tool +
                      " tool needs a building material or a first composite of the attribute "
                      "file; nothing is created",
                  {tool, ToUtf8(ids.buildingMaterial), ToUtf8(first)});
            return;
        }
        if (!checkThickness || !(variation.thickness > 0)) {
            return;
        }
        double skins = 0;
        for (const valkor::ac::CompositeSkin& skin : composite->Skins()) {
            skins += skin.thickness;
        }
        if (std::abs(variation.thickness / 100 - skins) > kThicknessTolerance) {
            Error("the wall is built from the composite, whose skins are " +
                      NumberText(skins * 100) + " cm thick, not the variation's " +
                      NumberText(variation.thickness) + " cm",
                  {tool, ToUtf8(first)});
        }
    }

    // The 2D symbol's vector fill, which the dialog offers whenever it shows the 2D choice.
    void VectorSymbol(const std::string& tool) {
        if ((variation.bitmap2DEnabled || variation.empty2DEnabled) && ids.fill2D.empty()) {
            Error(std::string("the ") + tool +
                      " tool with the vector 2D symbol the dialog offers needs a fill2d",
                  {tool});
        }
    }

    void LibraryPart(const std::string& tool) {
        if (ids.gsmObject.empty()) {
            Error(std::string("the ") + tool + " tool needs a gsmObject; nothing is created",
                  {tool});
            return;
        }
        const std::wstring file = ids.gsmObject + std::wstring(platform::LibraryPartExtension);
        if (library.Known() && !library.Holds(std::u16string(file.begin(), file.end()))) {
            Error(std::string("the library part ") + Quoted(ToUtf8(file)) + " is not in " +
                      kLibraryFileName + "; the " + tool + " tool is not set",
                  {tool, ToUtf8(ids.gsmObject)});
        }
    }

    void Error(const std::string& message, std::vector<std::string> more = {}) {
        std::vector<std::string> all = {id};
        for (std::string& name : more) {
            if (!name.empty()) {
                all.push_back(std::move(name));
            }
        }
        problems.Error(ProblemKind::Usage, at, message, std::move(all));
    }

    const NamedAttributes& named;
    const LibraryParts& library;
    const ProductVariation& variation;
    const AttributeIds& ids;
    Location at;
    std::string id;
    ProblemList& problems;
};

bool UsesLibraryParts(const ProductVariation& variation) {
    for (const auto& usage : variation.usages) {
        if (usage->GetIndex() == kObject || usage->GetIndex() == kSkylight) {
            return true;
        }
    }
    return false;
}

}  // namespace

void CheckUsages(const Catalogue& catalogue, const LibraryParts& library, ProblemList& problems) {
    const auto& variations = catalogue.Startup().productDB.GetVariations();
    bool libraryNeeded = false;
    for (std::size_t i = 0; i < variations.size(); ++i) {
        VariationUsages(catalogue, library, i, problems).Check();
        libraryNeeded = libraryNeeded || UsesLibraryParts(*variations[i]);
    }
    if (libraryNeeded && !library.Known()) {
        problems.Error(ProblemKind::File, {kLibraryFileName, 0, 0},
                       library.Fault() + "; no object or skylight usage can be built");
    }
}

}  // namespace brenk::validate
