/*
 * Finds usages of a variation that could not be built with the settings the dialog offers at
 * first. For each variation CheckUsages makes a short-lived VariationUsages, which plans the tool
 * of every usage through PlanToolDefaults, with a look-up over the loaded attributes and the
 * library parts. What the plan lacks is turned into errors at the variation's element. A library
 * whose parts are unknown is reported once at the end, and only if some variation has an object or
 * skylight usage.
 */
#include "tools/brenk_pm/validate/UsageChecks.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/SymbolChoices.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "catalogue/VariationUsage.hpp"
#include "platform/host/HostLimits.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/validate/DataFileLookUp.hpp"
#include "tools/brenk_pm/validate/ElementValues.hpp"

namespace brenk::validate {

namespace {

using valkor::ToUtf8;

// A composite's skins are metres thick, a variation centimetres.
constexpr double kThicknessTolerance = 0.001;

// Works on one variation. It holds references into the catalogue and to the problem list, so both
// must outlive it.
class VariationUsages {
public:
    // Members are initialised in the order of their declaration, and `ids` and `id` read
    // `variation`, so `variation` has to stay declared before them.
    VariationUsages(const Catalogue& catalogue, const LibraryParts& library, std::size_t index,
                    ProblemList& problems)
        : named(catalogue.Named(index)),
          lookUp(catalogue.Startup().attributes, library),
          variation(*catalogue.Startup().productDB.GetVariations()[index]),
          ids(variation.attributeIds),
          at(catalogue.ProductFile().At(catalogue.VariationElement(index))),
          id(ToUtf8(variation.id)),
          problems(problems) {}

    void Check() {
        // Belongs to the variation and not to a tool, so it is reported once, however many usages
        // there are.
        if (variation.bitmap2DEnabled && ids.imageFill2D.empty()) {
            Error("bitmap2DEnabled offers the bitmap 2D symbol, but bitmap2d names no image fill");
        }
        for (const auto& usage : variation.usages) {
            Check(usage->GetIndex());
        }
    }

private:
    // The tool as the dialog first offers it, every need looked up.
    void Check(int kind) {
        const std::string tool(VariationUsageToken(kind));
        // The 2D mode comes from the variation's default symbol choice, so the plan describes the
        // state before the user changes anything.
        const int mode = Symbol2DMode(variation, FlagsOf(DefaultSymbolChoice(variation)));
        const ToolPlan plan = PlanToolDefaults(variation, kind, mode, lookUp, ToolLookUps::Every);
        // A mesh gets one message naming all its needs. For other tools each shortfall is
        // explained by itself, so one usage can give several errors.
        if (kind == usage_kind::Mesh) {
            if (!plan.Settable()) {
                Error(
                    "the mesh tool needs a building material, a thickness above 0 and a "
                    "surface material; nothing is created",
                    {tool, ToUtf8(ids.buildingMaterial), ToUtf8(ids.surfaceMaterial)});
            }
        } else {
            for (const ToolShortfall shortfall : plan.shortfalls) {
                Explain(tool, shortfall);
            }
        }
        if (kind == usage_kind::Wall && plan.isComposite) {
            SkinThickness(tool);
        }
        // The dialog starts with the vector symbol whenever it shows the 2D choice.
        if (plan.symbolFillUnnamed && ShowsSymbolChoices(variation)) {
            // Both conditions count: without a 2D choice in the dialog, a missing fill name is not
            // reported here.
            Error(std::string("the ") + tool +
                      " tool with the vector 2D symbol the dialog offers needs a fill2d",
                  {tool});
        }
    }

    // Receives the shortfalls of every tool but the mesh. The cases list the identifiers concerned
    // even when they are empty, because Error drops the empty ones.
    void Explain(const std::string& tool, ToolShortfall shortfall) {
        switch (shortfall) {
            case ToolShortfall::NoSurfaceMaterial:
                Error(std::string("the ") + tool +
                          " tool needs a surface material of the attribute file; nothing is "
                          "created",
                      {tool, ToUtf8(ids.surfaceMaterial)});
                break;
            case ToolShortfall::NoThickness:
                Error(std::string("the ") + tool +
                          " tool takes the building material only with a thickness above 0; "
                          "nothing is created",
                      {tool, ToUtf8(ids.buildingMaterial)});
                break;
            case ToolShortfall::NoStructure:
                Error(std::string("the ") + tool +
                          " tool needs a building material or a first composite of the attribute "
                          "file; nothing is created",
                      {tool, ToUtf8(ids.buildingMaterial), ToUtf8(FirstComposite())});
                break;
            case ToolShortfall::NoSymbolChosen:
                Error(
                    "the fill tool takes its fill from the 2D symbol, and the variation "
                    "offers no 2D choice (bitmap2DEnabled, empty2DEnabled); nothing is "
                    "created",
                    {tool});
                break;
            case ToolShortfall::NoLibraryPart:
                LibraryPart(tool);
                break;
            case ToolShortfall::NoSymbolFill:
            case ToolShortfall::NoBuildingMaterial:
                // A fill named but missing is a check line; a building material only a mesh needs.
                break;
        }
    }

    // Empty when the variation names no composite, so callers need no check of their own before
    // passing it on.
    std::wstring FirstComposite() const {
        return ids.composites.empty() ? std::wstring() : ids.composites[0];
    }

    // A wall built from the composite is as thick as the variation says.
    void SkinThickness(const std::string& tool) {
        const valkor::ac::CompositeAttribute* composite = named.firstComposite;
        // Without a resolved composite there is nothing to add up. The negated comparison also
        // stops a thickness that is not a number, which `thickness <= 0` would let through.
        if (composite == nullptr || !(variation.thickness > 0)) {
            return;
        }
        double skins = 0;
        for (const valkor::ac::CompositeSkin& skin : composite->Skins()) {
            skins += skin.thickness;
        }
        // Compared in metres, with one millimetre of tolerance. Skins of 0.10 and 0.15 add up to
        // 0.25; against a variation of 30 cm they are 0.05 off, so the wall is reported as 25 cm
        // against 30 cm. Skins adding up to 0.3005 would pass.
        if (std::abs(ThicknessInMetres(variation.thickness) - skins) > kThicknessTolerance) {
            Error("the wall is built from the composite, whose skins are " +
                      NumberText(skins * 100) + " cm thick, not the variation's " +
                      NumberText(variation.thickness) + " cm",
                  {tool, ToUtf8(FirstComposite())});
        }
    }

    void LibraryPart(const std::string& tool) {
        // The same shortfall has two causes, told apart here: no part is named at all, or the
        // named part was not found.
        if (ids.gsmObject.empty()) {
            Error(std::string("the ") + tool + " tool needs a gsmObject; nothing is created",
                  {tool});
            return;
        }
        const std::wstring file = ids.gsmObject + std::wstring(platform::LibraryPartExtension);
        Error(std::string("the library part ") + Quoted(ToUtf8(file)) + " is not in " +
                  kLibraryFileName + "; the " + tool + " tool is not set",
              {tool, ToUtf8(ids.gsmObject)});
    }

    // The variation's identifier always comes first in the list, followed by the names that are
    // not empty. Every problem of a variation stands at the same position, so sorting keeps them
    // in the order found.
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
    DataFileLookUp lookUp;
    const ProductVariation& variation;
    const AttributeIds& ids;
    Location at;
    std::string id;
    ProblemList& problems;
};

// The two kinds named here are the ones the library error in CheckUsages speaks of; a further
// usage kind built from a library part would have to be added to both.
bool UsesLibraryParts(const ProductVariation& variation) {
    for (const auto& usage : variation.usages) {
        if (usage->GetIndex() == usage_kind::Object || usage->GetIndex() == usage_kind::Skylight) {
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
        // Once one variation needs the library, the others are no longer searched for such usages,
        // but their checks above still run.
        libraryNeeded = libraryNeeded || UsesLibraryParts(*variations[i]);
    }
    if (libraryNeeded && !library.Known()) {
        problems.Error(ProblemKind::File, {kLibraryFileName, 0, 0},
                       library.Fault() + "; no object or skylight usage can be built");
    }
}

}  // namespace brenk::validate
