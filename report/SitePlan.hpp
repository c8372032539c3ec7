#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Validation.hpp"

namespace valkor::ac {
class Attribute;
}  // namespace valkor::ac

namespace brenk {
class ProductType;
class ProductFamily;
class Product;
class ProductVariation;
}  // namespace brenk

namespace brenk::report {

// The four attribute kinds, each with a page of its own, in the attribute file's order.
enum class AttributeKind { Fill, Surface, BuildingMaterial, Composite };
inline constexpr std::size_t kAttributeKinds = 4;

// What a page, a link or a finding is about: an element of the product file or an attribute,
// by its kind and its position in the loaded model's list.
struct ElementRef {
    enum class Kind { None, Type, Family, Product, Variation, Attribute };
    Kind kind = Kind::None;
    AttributeKind attributeKind = AttributeKind::Fill;
    std::size_t index = 0;
};

// A place in the site: a page relative to the site's root ('/'-separated, not yet URL-encoded)
// and an anchor on it (empty: the page's top).
struct Place {
    std::string page;
    std::string anchor;
};

// Where everything of one catalogue goes in the site, and which of validate's problems belong to
// which element, decided once before any page is written. An element's problems are those
// standing inside its element of the data file (from its start to the next element after it);
// problems of the whole file, the library and the icon folder belong to no element. Reads the
// catalogue and the validation, which must outlive it.
class SitePlan {
public:
    SitePlan(const validate::Catalogue& catalogue, const validate::Validation& validation);

    static constexpr std::string_view kIndexPage = "index.html";
    static constexpr std::string_view kUnlinkedPage = "unlinked.html";

    const Place& TypePlace(std::size_t index) const { return types[index]; }
    const Place& FamilyPlace(std::size_t index) const { return families[index]; }
    const Place& ProductPlace(std::size_t index) const { return products[index]; }
    const Place& VariationPlace(std::size_t index) const { return variations[index]; }
    const Place& AttributePlace(AttributeKind kind, std::size_t index) const {
        return attributes[static_cast<std::size_t>(kind)][index];
    }
    // Attribute pages are laid out after the plan: they set where each attribute went.
    void SetAttributePage(AttributeKind kind, std::size_t index, std::string page);
    const Place* PlaceOf(const ElementRef& element) const;

    // When the index splits, the types and families stand on their category's page.
    void SetTypePage(std::size_t index, std::string page) { types[index].page = std::move(page); }
    void SetFamilyPage(std::size_t index, std::string page) {
        families[index].page = std::move(page);
    }

    // Positions in the model's lists; nothing for an element the model does not hold.
    std::optional<std::size_t> TypeIndex(const ProductType* type) const;
    std::optional<std::size_t> FamilyIndex(const ProductFamily* family) const;
    std::optional<std::size_t> ProductIndex(const Product* product) const;
    std::optional<std::size_t> VariationIndex(const ProductVariation* variation) const;
    std::optional<ElementRef> AttributeOf(const valkor::ac::Attribute* attribute) const;

    // The variations whose product the tree does not hold, in the model's order.
    const std::vector<std::size_t>& UnlinkedVariations() const { return unlinked; }

    // The problems (positions in the validation's list) standing in the element.
    const std::vector<std::size_t>& ProblemsOf(const ElementRef& element) const;
    // The element a problem stands in.
    const ElementRef& ElementOfProblem(std::size_t problem) const {
        return problemElements[problem];
    }

    // The attributes a variation names, as the create collects them (each once, in the create's
    // order), by their place in the model's lists.
    const std::vector<ElementRef>& AttributesOf(std::size_t variation) const {
        return variationAttributes[variation];
    }
    // The variations that name the attribute, in the model's order.
    const std::vector<std::size_t>& UsersOf(AttributeKind kind, std::size_t index) const {
        return users[static_cast<std::size_t>(kind)][index];
    }
    // Whether a variation names the attribute, or an attribute that such a variation names
    // refers to it (a composite's building materials, their cut fills and surfaces, a surface's
    // fill).
    bool Used(AttributeKind kind, std::size_t index) const {
        return used[static_cast<std::size_t>(kind)][index];
    }

    // Every problem shown on a product's page: its own, its variations' and their attributes',
    // each once, in the validation's order.
    std::vector<std::size_t> ProductPageProblems(std::size_t product) const;

private:
    // The problem list of an element, for either constness.
    template <class Self>
    static auto& ListOf(Self& self, const ElementRef& element);

    void PlanPages();
    void PlaceProblems();
    void CollectAttributes();

    const validate::Catalogue& catalogue;
    const validate::Validation& validation;
    std::vector<Place> types;
    std::vector<Place> families;
    std::vector<Place> products;
    std::vector<Place> variations;
    std::array<std::vector<Place>, kAttributeKinds> attributes;
    std::vector<std::size_t> unlinked;
    std::unordered_map<const void*, std::size_t> typeIndex;
    std::unordered_map<const void*, std::size_t> familyIndex;
    std::unordered_map<const void*, std::size_t> productIndex;
    std::unordered_map<const void*, std::size_t> variationIndex;
    std::unordered_map<const void*, ElementRef> attributeIndex;

    std::vector<ElementRef> problemElements;
    std::vector<std::vector<std::size_t>> typeProblems;
    std::vector<std::vector<std::size_t>> familyProblems;
    std::vector<std::vector<std::size_t>> productProblems;
    std::vector<std::vector<std::size_t>> variationProblems;
    std::array<std::vector<std::vector<std::size_t>>, kAttributeKinds> attributeProblems;
    std::vector<std::size_t> noProblems;

    std::vector<std::vector<ElementRef>> variationAttributes;
    std::array<std::vector<std::vector<std::size_t>>, kAttributeKinds> users;
    std::array<std::vector<bool>, kAttributeKinds> used;
};

// A file name for an identifier: letters, digits, '-' and '_' kept, anything else '_', at most
// 60 characters, never empty.
std::string FileNameFor(std::wstring_view id);

}  // namespace brenk::report
