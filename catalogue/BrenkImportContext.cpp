#include "catalogue/BrenkImportContext.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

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

    friend std::ostream& operator<<(std::ostream& stream, const TreeReferences& references) {
        return stream << "type_ID: " << ToUtf8(references.type)
                      << " family_ID: " << ToUtf8(references.family)
                      << " product_ID: " << ToUtf8(references.product)
                      << " variation_ID: " << ToUtf8(references.variation);
    }
};

// Many variations request the same link; only the first one changes the tree. A child adopted
// by a second parent is reported but moved all the same.
template <class P, class C>
void Link(const std::shared_ptr<P>& parent, const std::shared_ptr<C>& child,
          const TreeReferences& references, std::ostream& errors) {
    const std::shared_ptr<P> previous = child->GetParent();
    if (previous && previous != parent) {
        errors << "Inconsistent references found! " << references << std::endl;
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

// Resolves a non-empty colour or layout reference against the database's entry found for it
// (null when none); an absent or empty reference never gets here, as it is no fault.
void ResolveEntry(const char* reference, const IdNamePair* entry, IdNamePair& target,
                  const char* message, const std::wstring& variationId, std::ostream& errors) {
    if (entry != nullptr) {
        target = *entry;
    } else {
        target = IdNamePair();
    }
    if (target.id.empty()) {
        errors << message << reference << " referenced in variation " << ToUtf8(variationId)
               << std::endl;
    }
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
void BrenkImportContext::ResolveTree(const std::shared_ptr<ProductVariation>& variation) {
    const TreeReferences references{typeId, familyId, productId, variation->id};
    std::ostream& errors = ErrorStream();
    const auto type = FindCached(lastType, typeId);
    if (!type) {
        errors << "Undefined product type!"
               << " " << references << std::endl;
        return;
    }
    const auto family = FindCached(lastFamily, familyId);
    if (!family) {
        errors << "Undefined product family!"
               << " " << references << std::endl;
        return;
    }
    Link(type, family, references, errors);
    const auto product = FindCached(lastProduct, productId);
    if (!product) {
        errors << "Undefined Product!"
               << " " << references << std::endl;
        return;
    }
    Link(family, product, references, errors);
    Link(product, variation, references, errors);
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
    std::ostream& errors = ErrorStream();

    target.id = ToWide(RequiredText<std::wstring>(attribute(0), "@variation_ID"));
    target.icon = children[0].text().get();
    target.thickness = valkor::importers::ParseNumber<double>(children[1].text().get());
    target.tooltip = ToWide(children[2].text().get());
    target.name = target.tooltip;

    if (const char* color = children[3].text().get(); *color != '\0') {
        valkor::AssignWide(color, vocabularyId);
        ResolveEntry(color, database ? database->FindColor(vocabularyId) : nullptr, target.color,
                     "Undefined Color ", target.id, errors);
    }
    if (const char* layout = children[4].text().get(); *layout != '\0') {
        valkor::AssignWide(layout, vocabularyId);
        ResolveEntry(layout, database ? database->FindLayout(vocabularyId) : nullptr, target.layout,
                     "Undefined Layout ", target.id, errors);
    }

    valkor::AssignWide(RequiredText<std::wstring>(attribute(1), "@type_ID"), typeId);
    valkor::AssignWide(RequiredText<std::wstring>(attribute(2), "@family_ID"), familyId);
    valkor::AssignWide(RequiredText<std::wstring>(attribute(3), "@product_ID"), productId);
    ReadUsages(children[5], target);

    ResolveTree(variation);

    target.attributeIds = valkor::importers::ValueOf<AttributeIds>(
        Required<AttributeIds>(pugi::xpath_node(children[6]), "AttributeResources"));
    // The key stays null, so the variation is not registered: nothing refers to a variation by
    // identifier, and on large catalogues the registry of variations alone costs a fifth of the
    // load's time and memory.
    static_cast<void>(key);
}

}  // namespace brenk
