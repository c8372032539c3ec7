#include "catalogue/BrenkImportContext.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "catalogue/AttributeIdsReader.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/VariationUsage.hpp"
#include "support/TextConversion.hpp"
#include "support/XmlQuery.hpp"

namespace brenk {

namespace {

using valkor::ToUtf8;
using valkor::ToWide;
using valkor::importers::ChildText;
using valkor::importers::FirstAttributes;
using valkor::importers::FirstChildren;
using valkor::importers::ReadOptional;
using valkor::importers::ReadRequired;
using valkor::importers::Required;
using valkor::importers::RequiredText;

// The identifiers a variation refers to, as they end every report line about its tree links.
struct TreeReferences {
    const std::wstring& type;
    const std::wstring& family;
    const std::wstring& product;
    const std::wstring& variation;
};

// A report line about a variation's tree links, with the identifiers it names.
valkor::LoadProblem TreeProblem(valkor::LoadProblemKind kind, const char* message,
                                const TreeReferences& references, const pugi::xml_node& node) {
    valkor::LoadProblem problem;
    problem.kind = kind;
    problem.ids = {ToUtf8(references.variation), ToUtf8(references.type), ToUtf8(references.family),
                   ToUtf8(references.product)};
    problem.line = std::string(message) + "type_ID: " + problem.ids[1] +
                   " family_ID: " + problem.ids[2] + " product_ID: " + problem.ids[3] +
                   " variation_ID: " + problem.ids[0];
    problem.element = node;
    return problem;
}

// Many variations request the same link; only the first one changes the tree. A child adopted
// by a second parent is reported (`inconsistent` is called) but moved all the same.
template <class P, class C, class Report>
void Link(const std::shared_ptr<P>& parent, const std::shared_ptr<C>& child,
          const Report& inconsistent) {
    const std::shared_ptr<P> previous = child->GetParent();
    if (previous && previous != parent) {
        inconsistent();
    }
    parent->AddChild(child);
}

template <class T>
void ReadHead(const pugi::xml_node& node, T& element, std::wstring& key) {
    element.id = ReadRequired<std::wstring>(node, "@id");
    element.name = ReadRequired<std::wstring>(node, "@displayName");
    element.icon = ReadOptional<std::string>(node, "@icon", std::string());
    key = element.id;
}

// Resolves a non-empty colour or layout reference to the database's entry found for it (the
// empty pair when none); an absent or empty reference never gets here, as it is no fault. The
// problem, when there is one, is about `node`, the reference's element.
std::optional<valkor::LoadProblem> ResolveEntry(const char* reference, SharedIdNamePair entry,
                                                SharedIdNamePair& target,
                                                valkor::LoadProblemKind kind, const char* message,
                                                const std::wstring& variationId,
                                                const pugi::xml_node& node) {
    target = std::move(entry);
    if (!target->id.empty()) {
        return std::nullopt;
    }
    valkor::LoadProblem problem;
    problem.kind = kind;
    problem.ids = {ToUtf8(variationId), reference};
    problem.line = message + problem.ids[1] + " referenced in variation " + problem.ids[0];
    problem.element = node;
    return problem;
}

// The switches are the element's attributes; each is read as the first attribute of its name,
// in one pass over the attributes rather than one search per switch.
void ReadUsages(const pugi::xml_node& switches, ProductVariation& variation) {
    static constexpr std::array<std::string_view, kVariationUsageKinds + 2> kSwitches = [] {
        std::array<std::string_view, kVariationUsageKinds + 2> names{};
        std::copy(kVariationUsageTokens.begin(), kVariationUsageTokens.end(), names.begin());
        names[kVariationUsageKinds] = "bitmap2DEnabled";
        names[kVariationUsageKinds + 1] = "empty2DEnabled";
        return names;
    }();
    std::array<bool, kSwitches.size()> seen{};
    std::array<bool, kSwitches.size()> enabled{};
    for (const pugi::xml_attribute attribute : switches.attributes()) {
        const std::string_view name = attribute.name();
        for (std::size_t i = 0; i < kSwitches.size(); ++i) {
            if (!seen[i] && name == kSwitches[i]) {
                seen[i] = true;
                enabled[i] = valkor::ParseBool(attribute.value());
                break;
            }
        }
    }
    const auto count = static_cast<std::size_t>(
        std::count(enabled.begin(), enabled.begin() + kVariationUsageKinds, true));
    variation.usages.reserve(count);
    for (std::size_t kind = 0; kind < kVariationUsageKinds; ++kind) {
        if (enabled[kind]) {
            variation.usages.push_back(SharedVariationUsage(static_cast<int>(kind)));
        }
    }
    variation.bitmap2DEnabled = enabled[kVariationUsageKinds];
    variation.empty2DEnabled = enabled[kVariationUsageKinds + 1];
}

}  // namespace

void BrenkImportContext::Read(const pugi::xml_node& node, std::shared_ptr<ProductType>& type,
                              std::wstring& key) {
    ForgetLookUps();
    ReadHead(node, *type, key);
}

void BrenkImportContext::Read(const pugi::xml_node& node, std::shared_ptr<ProductFamily>& family,
                              std::wstring& key) {
    ForgetLookUps();
    ReadHead(node, *family, key);
}

void BrenkImportContext::Read(const pugi::xml_node& node, std::shared_ptr<Product>& product,
                              std::wstring& key) {
    ForgetLookUps();
    ReadHead(node, *product, key);
    product->website = ChildText(node, "website");
}

template <class T>
std::shared_ptr<T> BrenkImportContext::FindCached(LastLookUp<T>& last, const std::wstring& id) {
    if (!last.valid || last.id != id) {
        last.id = id;
        last.element = Find<T>(id);
        last.valid = true;
    }
    return last.element;
}

void BrenkImportContext::ForgetLookUps() {
    lastType.valid = false;
    lastFamily.valid = false;
    lastProduct.valid = false;
}

// Looks the references up among the elements read so far; the first missing level ends the
// resolution, and the links made above it stay.
void BrenkImportContext::ResolveTree(const std::shared_ptr<ProductVariation>& variation,
                                     const pugi::xml_node& node) {
    using Kind = valkor::LoadProblemKind;
    const TreeReferences references{typeId, familyId, productId, variation->id};
    const auto report = [&](Kind kind, const char* message) {
        Report(TreeProblem(kind, message, references, node));
    };
    const auto inconsistent = [&] {
        report(Kind::InconsistentReferences, "Inconsistent references found! ");
    };
    const auto type = FindCached(lastType, typeId);
    if (!type) {
        report(Kind::UndefinedProductType, "Undefined product type! ");
        return;
    }
    const auto family = FindCached(lastFamily, familyId);
    if (!family) {
        report(Kind::UndefinedProductFamily, "Undefined product family! ");
        return;
    }
    Link(type, family, inconsistent);
    const auto product = FindCached(lastProduct, productId);
    if (!product) {
        report(Kind::UndefinedProduct, "Undefined Product! ");
        return;
    }
    Link(family, product, inconsistent);
    Link(product, variation, inconsistent);
}

void BrenkImportContext::Read(const pugi::xml_node& node,
                              std::shared_ptr<ProductVariation>& variation, std::wstring& key) {
    // Every field is the first attribute or child of its name; one pass over each finds them
    // all, and required ones missing throw exactly as their queries would.
    static constexpr std::array<std::string_view, 4> kAttributes = {"variation_ID", "type_ID",
                                                                    "family_ID", "product_ID"};
    static constexpr std::array<std::string_view, 7> kChildren = {
        "variation_icon", "thickness",     "variation_tooltip", "color_ID",
        "layout_ID",      "ElementUsages", "AttributeResources"};
    const auto attributes = FirstAttributes(node, kAttributes);
    const auto children = FirstChildren(node, kChildren);
    const auto attribute = [&](std::size_t i) { return pugi::xpath_node(attributes[i], node); };

    ProductVariation& target = *variation;

    target.id = ToWide(RequiredText<std::wstring>(attribute(0), "@variation_ID"));
    target.icon = children[0].text().get();
    target.thickness = valkor::importers::ObservedNumber<double>(
        children[1].text().get(), children[1] ? GetValueObserver() : nullptr, children[1]);
    valkor::AssignWide(children[2].text().get(), target.name);

    if (const char* color = children[3].text().get(); *color != '\0') {
        valkor::AssignWide(color, vocabularyId);
        if (auto problem = ResolveEntry(
                color, database ? database->SharedColor(vocabularyId) : SharedIdNamePair(),
                target.color, valkor::LoadProblemKind::UndefinedColor, "Undefined Color ",
                target.id, children[3])) {
            Report(std::move(*problem));
        }
    }
    if (const char* layout = children[4].text().get(); *layout != '\0') {
        valkor::AssignWide(layout, vocabularyId);
        if (auto problem = ResolveEntry(
                layout, database ? database->SharedLayout(vocabularyId) : SharedIdNamePair(),
                target.layout, valkor::LoadProblemKind::UndefinedLayout, "Undefined Layout ",
                target.id, children[4])) {
            Report(std::move(*problem));
        }
    }

    valkor::AssignWide(RequiredText<std::wstring>(attribute(1), "@type_ID"), typeId);
    valkor::AssignWide(RequiredText<std::wstring>(attribute(2), "@family_ID"), familyId);
    valkor::AssignWide(RequiredText<std::wstring>(attribute(3), "@product_ID"), productId);
    ReadUsages(children[5], target);

    ResolveTree(variation, node);

    target.attributeIds = valkor::importers::ValueOf<AttributeIds>(
        Required<AttributeIds>(pugi::xpath_node(children[6]), "AttributeResources"));
    // The key stays null, so the variation is not registered: nothing refers to a variation by
    // identifier, and on large catalogues the registry of variations alone costs a fifth of the
    // load's time and memory.
    static_cast<void>(key);
}

}  // namespace brenk
