/*
 * Checks the product file for faults that show only when its XML elements are set beside the
 * objects loaded from them. CheckProductFile first looks for repeated identifiers in the raw
 * elements, then for loaded types, families and products without children, then at each
 * variation's own values, and last at surface materials shared between variations. The XML
 * elements supply the positions for the reports and the loaded objects supply the resolved links,
 * so the two are matched by index throughout.
 */
#include "tools/brenk_pm/validate/ProductChecks.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "catalogue/Product.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "platform/host/HostLimits.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/validate/ElementValues.hpp"

namespace brenk::validate {

namespace {

using valkor::ToUtf8;

// Reports each repeat of an identifier at the repeating element. `what` opens the message and
// `consequence` closes it, so the latter brings its own punctuation or is empty.
void CheckUniqueIds(const std::vector<pugi::xml_node>& elements, const char* attribute,
                    const char* what, Severity severity, const char* consequence,
                    const DataFile& file, ProblemList& problems) {
    // The keys are views into the document's text, so the document has to stay loaded while the
    // map is in use.
    std::unordered_map<std::string_view, pugi::xml_node> seen;
    seen.reserve(elements.size());
    for (const pugi::xml_node& element : elements) {
        const std::string_view id = element.attribute(attribute).value();
        // An absent attribute also reads as an empty string here, so elements without an
        // identifier are not taken for duplicates of one another.
        if (id.empty()) {
            continue;
        }
        if (const auto [first, added] = seen.emplace(id, element); !added) {
            problems.Add(severity, ProblemKind::Duplicate, file.At(element),
                         std::string(what) + " identifier is given twice (also at line " +
                             std::to_string(file.At(first->second).line) + ")" + consequence,
                         {std::string(id)});
        }
    }
}

// Decided by the object's class, while KindWords goes by its type name.
bool IsImageFill(const valkor::ac::FillAttribute& fill) {
    return dynamic_cast<const valkor::ac::ImageFillAttribute*>(&fill) != nullptr;
}

// Meant for fills that IsImageFill has already turned down: whatever is not a symbol fill is
// called a vector fill, and an image fill would be too.
const char* KindWords(const valkor::ac::FillAttribute& fill) {
    return fill.TypeName() == "SymbolFill" ? "symbol fill" : "vector fill";
}

// A 2D symbol's fill of the wrong kind: the vector symbol drawn with an image, or the bitmap
// symbol with hatching.
void CheckSymbolFills(const Catalogue& catalogue, std::size_t index,
                      const pugi::xml_node& resources, ProblemList& problems) {
    const ProductVariation& variation = *catalogue.Startup().productDB.GetVariations()[index];
    // A lambda, so that the identifier is converted to UTF-8 only when there is a problem to
    // report.
    const auto id = [&variation] { return ToUtf8(variation.id); };
    // A null pointer means there is no fill object whose kind could be judged, so this check
    // passes over it; the same holds for the bitmap fill below.
    const valkor::ac::FillAttribute* vector = catalogue.Named(index).fill2D;
    if (vector != nullptr && IsImageFill(*vector)) {
        problems.Error(ProblemKind::Reference,
                       catalogue.ProductFile().At(resources.child("fill2d")),
                       "fill2d names an image fill; the vector 2D symbol needs a vector or "
                       "symbol fill",
                       {id(), ToUtf8(vector->name)});
    }
    const valkor::ac::FillAttribute* bitmap = catalogue.Named(index).imageFill2D;
    if (bitmap != nullptr && !IsImageFill(*bitmap)) {
        problems.Error(ProblemKind::Reference,
                       catalogue.ProductFile().At(resources.child("bitmap2d")),
                       "bitmap2d names a " + std::string(KindWords(*bitmap)) +
                           "; the bitmap 2D symbol needs an image fill",
                       {id(), ToUtf8(bitmap->name)});
    }
}

// The start-up binds every variation's 2D fill to its surface material in variation order, so a
// material that variations bind to different fills keeps the last one for all of them.
void CheckSurfaceBindings(const Catalogue& catalogue, ProblemList& problems) {
    const auto& variations = catalogue.Startup().productDB.GetVariations();
    struct Binding {
        std::size_t variation;
        const valkor::ac::SurfaceMaterialAttribute* material;
        const valkor::ac::FillAttribute* fill;
    };
    // Two passes are needed because the winning fill of a material is known only after the last
    // variation has been seen. `last` is overwritten as the loop goes on, while `bound` keeps
    // every binding in variation order.
    std::vector<Binding> bound;
    std::unordered_map<const valkor::ac::Attribute*, Binding> last;
    for (std::size_t i = 0; i < variations.size(); ++i) {
        const NamedAttributes& named = catalogue.Named(i);
        if (named.surfaceMaterial != nullptr && named.fill2D != nullptr) {
            const Binding binding{i, named.surfaceMaterial, named.fill2D};
            last[named.surfaceMaterial] = binding;
            bound.push_back(binding);
        }
    }
    for (const auto& [i, material, fill] : bound) {
        // Each material in `bound` was also entered in `last`, so at() finds it.
        const Binding& final = last.at(material);
        const ProductVariation& variation = *variations[i];
        // Fills are compared by address, not by variation. If variations 0, 1 and 2 bind one
        // material to fills A, B and A, the last binding is A and only variation 1 gets a warning.
        if (final.fill == fill) {
            continue;
        }
        const pugi::xml_node element = catalogue.VariationElement(i);
        problems.Warning(
            ProblemKind::Reference,
            catalogue.ProductFile().At(element.child("AttributeResources").child("fill2d")),
            "the surface material ends with the 2D fill " + Quoted(ToUtf8(final.fill->name)) +
                " of variation " + ToUtf8(variations[final.variation]->id) + " (line " +
                std::to_string(
                    catalogue.ProductFile().At(catalogue.VariationElement(final.variation)).line) +
                "), not this variation's",
            {ToUtf8(variation.id), ToUtf8(material->name), ToUtf8(variation.attributeIds.fill2D)});
    }
}

// `index` must be valid both for the loaded variations and for their XML elements, and must mean
// the same variation in both.
void CheckVariation(const Catalogue& catalogue, std::size_t index, ProblemList& problems) {
    const ProductVariation& variation = *catalogue.Startup().productDB.GetVariations()[index];
    const pugi::xml_node element = catalogue.VariationElement(index);
    ElementValues values(catalogue.ProductFile(), problems, element,
                         {element.attribute("variation_ID").value()});
    const pugi::xml_node resources = element.child("AttributeResources");
    CheckSymbolFills(catalogue, index, resources, problems);
    // The limit leaves out the extension, and a name of exactly that length passes.
    if (variation.attributeIds.gsmObject.size() > platform::LongestLibraryPartNameUnits) {
        values.Error(ProblemKind::Host, resources.child("gsmObject"),
                     "gsmObject is " + std::to_string(variation.attributeIds.gsmObject.size()) +
                         " UTF-16 units long; the host's library-part file name holds at most " +
                         std::to_string(platform::LongestLibraryPartNameUnits) +
                         " before \".gsm\"");
    }
}

// The tree is made only by the variations' links: an element that no variation links to has no
// children, and the dialog either shows it empty (a category) or never offers it.
template <class Element>
void CheckHasVariations(const std::vector<pugi::xml_node>& elements,
                        const std::vector<std::shared_ptr<Element>>& loaded,
                        const std::string& what, const DataFile& file, ProblemList& problems) {
    // Below, elements[i] is taken to be the source of loaded[i]. With different counts that
    // pairing could blame the wrong element, so nothing is reported.
    if (elements.size() != loaded.size()) {
        return;  // not read one for one; the load's own lines tell why
    }
    // Counts each identifier among the loaded objects; the keys view strings owned by those
    // objects, which `loaded` keeps alive.
    std::unordered_map<std::wstring_view, std::size_t> given;
    for (const std::shared_ptr<Element>& element : loaded) {
        ++given[element->id];
    }
    // With an identifier given twice, the variations all hang on one of the two objects. The other
    // has no children for that reason alone, so only identifiers counted once are reported.
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        // An identifier given twice is reported as such, with where its variations went.
        if (loaded[i]->GetChildren().empty() && given[loaded[i]->id] == 1) {
            problems.Error(ProblemKind::Reference, file.At(elements[i]),
                           "no variation belongs to the " + what, {ToUtf8(loaded[i]->id)});
        }
    }
}

}  // namespace

void CheckProductFile(const Catalogue& catalogue, ProblemList& problems) {
    const ProductElements& elements = catalogue.Products();
    const DataFile& file = catalogue.ProductFile();
    CheckUniqueIds(elements.types, "id", "the product type", Severity::Error,
                   "; variations link to the last, the dialog finds the first", file, problems);
    CheckUniqueIds(elements.families, "id", "the product family", Severity::Error,
                   "; variations link to the last, look-ups find the first", file, problems);
    CheckUniqueIds(elements.products, "id", "the product", Severity::Error,
                   "; variations link to the last, look-ups find the first", file, problems);
    // Only a warning, unlike the three above, and with no consequence to add to the message.
    CheckUniqueIds(elements.variations, "variation_ID", "the variation", Severity::Warning, "",
                   file, problems);
    const ProductDB& productDB = catalogue.Startup().productDB;
    CheckHasVariations(elements.types, productDB.GetTypes(),
                       "product type; its category shows no family, product or variation", file,
                       problems);
    CheckHasVariations(elements.families, productDB.GetFamilies(),
                       "family; the dialog never offers it", file, problems);
    CheckHasVariations(elements.products, productDB.GetProducts(),
                       "product; the dialog never offers it", file, problems);
    // Goes by the loaded variations rather than the XML elements, because CheckVariation indexes
    // into the loaded list.
    const std::size_t variations = catalogue.Startup().productDB.GetVariations().size();
    for (std::size_t i = 0; i < variations; ++i) {
        CheckVariation(catalogue, i, problems);
    }
    // Runs once, after the loop, since it has to compare the variations with each other.
    CheckSurfaceBindings(catalogue, problems);
}

}  // namespace brenk::validate
