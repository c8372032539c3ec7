/*
 * Works out the site's layout ahead of the pages and answers where an element stands, which
 * problems it has and which variations name an attribute. Elements are known by their position in
 * the model's lists; the per-element vectors run parallel to those lists, and pointer maps lead
 * from a model object back to its position. The constructor runs three passes: one assigns places,
 * one links variations with attributes, one matches problems to elements by line. Afterwards only
 * the page setters change the plan.
 */
#include "report/SitePlan.hpp"

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <unordered_set>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"

namespace brenk::report {

namespace {

// Where elements of one data file stand, for placing problems by their line.
class LineSpans {
public:
    // An entry whose start is 0 is left out. When after is not beyond start the span is
    // open-ended, yet At still moves on to a later span once the line reaches that one's start.
    void Add(const validate::ElementLine& line, ElementRef element) {
        if (line.start == 0) {
            return;
        }
        spans.push_back({line.start, line.after > line.start ? line.after : INT_MAX, element});
    }

    void Sort() {
        // Stable, so spans with the same start keep the order of the Add calls, which decides the
        // one At picks.
        std::stable_sort(spans.begin(), spans.end(),
                         [](const Span& a, const Span& b) { return a.start < b.start; });
    }

    // The element standing at the line, the first of several that start there.
    const ElementRef* At(int line) const {
        auto found = std::upper_bound(spans.begin(), spans.end(), line,
                                      [](int l, const Span& span) { return l < span.start; });
        if (found == spans.begin()) {
            return nullptr;
        }
        --found;
        const int start = found->start;
        while (found != spans.begin() && std::prev(found)->start == start) {
            --found;
        }
        return line < found->end ? &found->element : nullptr;
    }

private:
    struct Span {
        int start;
        int end;  // the line of the next element after it, not included
        ElementRef element;
    };
    std::vector<Span> spans;
};

ElementRef Element(ElementRef::Kind kind, std::size_t index) {
    ElementRef element;
    element.kind = kind;
    element.index = index;
    return element;
}

ElementRef AttributeElement(AttributeKind kind, std::size_t index) {
    ElementRef element = Element(ElementRef::Kind::Attribute, index);
    element.attributeKind = kind;
    return element;
}

std::size_t KindIndex(AttributeKind kind) {
    return static_cast<std::size_t>(kind);
}

std::string Lowered(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

}  // namespace

// Different ids can give the same name: A/B 80 and A B 80 both become A_B_80. PlanPages tells such
// names apart.
std::string FileNameFor(std::wstring_view id) {
    std::string name;
    for (const wchar_t c : id) {
        if (name.size() == 60) {
            break;
        }
        const bool kept = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') ||
                          (c >= L'0' && c <= L'9') || c == L'-' || c == L'_';
        name += kept ? static_cast<char>(c) : '_';
    }
    return name.empty() ? std::string("_") : name;
}

SitePlan::SitePlan(const validate::Catalogue& catalogue, const validate::Validation& validation)
    : catalogue(catalogue), validation(validation) {
    // The order matters: PlanPages fills attributeIndex and sizes users, used and
    // attributeProblems, which the other two passes index without a check.
    PlanPages();
    CollectAttributes();
    PlaceProblems();
}

// Each list is walked in the model's order, so position i here is position i there. The maps use
// raw pointers as keys, which relies on the catalogue outliving the plan.
void SitePlan::PlanPages() {
    const ProductDB& db = catalogue.Startup().productDB;
    for (std::size_t i = 0; i < db.GetTypes().size(); ++i) {
        types.push_back({std::string(kIndexPage), "t" + std::to_string(i)});
        typeIndex.emplace(db.GetTypes()[i].get(), i);
    }
    for (std::size_t i = 0; i < db.GetFamilies().size(); ++i) {
        families.push_back({std::string(kIndexPage), "f" + std::to_string(i)});
        familyIndex.emplace(db.GetFamilies()[i].get(), i);
    }
    // File systems may ignore case, so names differing only in case are told apart.
    std::unordered_set<std::string> taken;
    for (std::size_t i = 0; i < db.GetProducts().size(); ++i) {
        const std::string base = FileNameFor(db.GetProducts()[i]->id);
        std::string name = base;
        // The insert both tests and claims a name. The ids Door, door and DOOR give Door, door-2
        // and DOOR-3, as the third finds door and door-2 taken. The number comes after the cut to
        // 60 characters, so a name can exceed that length.
        for (int n = 2; !taken.insert(Lowered(name)).second; ++n) {
            name = base + "-" + std::to_string(n);
        }
        products.push_back({"products/" + name + ".html", ""});
        productIndex.emplace(db.GetProducts()[i].get(), i);
    }
    for (std::size_t i = 0; i < db.GetVariations().size(); ++i) {
        const ProductVariation& variation = *db.GetVariations()[i];
        variationIndex.emplace(&variation, i);
        const std::string anchor = "v" + std::to_string(i);
        const std::shared_ptr<Product> parent = variation.GetParent();
        // Product pages must be named by now, since the name is copied. A variation without a
        // parent, or whose parent is not in the model's product list, goes to the unlinked page.
        const auto found = parent ? productIndex.find(parent.get()) : productIndex.end();
        if (found != productIndex.end()) {
            variations.push_back({products[found->second].page, anchor});
        } else {
            variations.push_back({std::string(kUnlinkedPage), anchor});
            unlinked.push_back(i);
        }
    }
    const valkor::ac::AttributeDatabase& attributeDB = catalogue.Startup().attributes;
    const auto index = [this](AttributeKind kind, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            attributeIndex.emplace(list[i].get(), AttributeElement(kind, i));
            // The page stays empty until SetAttributePage is called, while the anchor is final.
            // Positions start anew for each kind, so a0 can occur once per kind.
            attributes[KindIndex(kind)].push_back({"", "a" + std::to_string(i)});
        }
        users[KindIndex(kind)].resize(list.size());
        used[KindIndex(kind)].resize(list.size());
        attributeProblems[KindIndex(kind)].resize(list.size());
    };
    index(AttributeKind::Fill, attributeDB.Fills());
    index(AttributeKind::Surface, attributeDB.SurfaceMaterials());
    index(AttributeKind::BuildingMaterial, attributeDB.BuildingMaterials());
    index(AttributeKind::Composite, attributeDB.Composites());
}

void SitePlan::CollectAttributes() {
    const ProductDB& db = catalogue.Startup().productDB;
    const valkor::ac::AttributeDatabase& attributeDB = catalogue.Startup().attributes;
    variationAttributes.resize(db.GetVariations().size());
    std::vector<std::shared_ptr<valkor::ac::Attribute>> collected;
    // validate reports the names the database lacks; here they only have no attribute.
    std::ostringstream missing;
    for (std::size_t i = 0; i < db.GetVariations().size(); ++i) {
        collected.clear();
        db.GetVariations()[i]->CollectAttributes(attributeDB, collected, missing);
        missing.str({});
        std::vector<ElementRef>& named = variationAttributes[i];
        for (const auto& attribute : collected) {
            const auto found = attributeIndex.find(attribute.get());
            if (found == attributeIndex.end()) {
                continue;
            }
            const ElementRef& element = found->second;
            // Kind and index are compared together, since index 3 may exist in several kinds.
            // Skipping repeats keeps a variation from standing twice in an attribute's users.
            const bool seen = std::any_of(named.begin(), named.end(), [&](const ElementRef& e) {
                return e.attributeKind == element.attributeKind && e.index == element.index;
            });
            if (!seen) {
                named.push_back(element);
                users[KindIndex(element.attributeKind)][element.index].push_back(i);
                used[KindIndex(element.attributeKind)][element.index] = true;
            }
        }
    }
    // References only lead to attributes of earlier groups, so one pass from the last group
    // back marks everything that a used attribute refers to.
    const auto mark = [this](const auto& attribute) {
        // Sets used but not users, so an attribute reached only by reference counts as used
        // although UsersOf gives an empty list. Null references and attributes outside the
        // database's lists are passed over.
        if (attribute) {
            if (const auto found = attributeIndex.find(attribute.get());
                found != attributeIndex.end()) {
                used[KindIndex(found->second.attributeKind)][found->second.index] = true;
            }
        }
    };
    const auto& composites = attributeDB.Composites();
    // A used composite marks its skins' building materials, the next loop marks their cut fill and
    // cut surface, and the last one the fill of that surface. In reverse order, a fill reached
    // only through a composite would be missed.
    for (std::size_t i = 0; i < composites.size(); ++i) {
        if (used[KindIndex(AttributeKind::Composite)][i]) {
            for (const auto& skin : composites[i]->skins) {
                mark(skin.buildingMaterial);
            }
        }
    }
    const auto& materials = attributeDB.BuildingMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        if (used[KindIndex(AttributeKind::BuildingMaterial)][i]) {
            mark(materials[i]->cutFill);
            mark(materials[i]->cutMaterial);
        }
    }
    const auto& surfaces = attributeDB.SurfaceMaterials();
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        if (used[KindIndex(AttributeKind::Surface)][i]) {
            mark(surfaces[i]->fill);
        }
    }
}

// The return type follows Self: ProblemsOf gets a const list, PlaceProblems one it can append to.
// Because the type is deduced, this definition has to stand before both callers.
template <class Self>
auto& SitePlan::ListOf(Self& self, const ElementRef& element) {
    switch (element.kind) {
        case ElementRef::Kind::Type:
            return self.typeProblems[element.index];
        case ElementRef::Kind::Family:
            return self.familyProblems[element.index];
        case ElementRef::Kind::Product:
            return self.productProblems[element.index];
        case ElementRef::Kind::Variation:
            return self.variationProblems[element.index];
        case ElementRef::Kind::Attribute:
            return self.attributeProblems[KindIndex(element.attributeKind)][element.index];
        case ElementRef::Kind::None:
            break;
    }
    // One empty list serves every reference of kind None, so nothing may be appended to it.
    // PlaceProblems keeps to this by skipping problems without an element.
    return self.noProblems;
}

void SitePlan::PlaceProblems() {
    const ProductDB& db = catalogue.Startup().productDB;
    typeProblems.resize(db.GetTypes().size());
    familyProblems.resize(db.GetFamilies().size());
    productProblems.resize(db.GetProducts().size());
    variationProblems.resize(db.GetVariations().size());

    // The documents are freed by now: the elements are placed by the lines they stood on.
    const validate::ElementLines& lines = catalogue.Lines();
    const auto addAll = [](LineSpans& spans, const std::vector<validate::ElementLine>& list,
                           auto element) {
        // The position in the line list is used as the model index, so both lists have to be in
        // the same order.
        for (std::size_t i = 0; i < list.size(); ++i) {
            spans.Add(list[i], element(i));
        }
    };
    const auto of = [](ElementRef::Kind kind) {
        return [kind](std::size_t i) { return Element(kind, i); };
    };
    // Each file needs its own spans, as line numbers start anew in each. The four kinds of the
    // product file share one set, so a problem is matched against the nearest element starting at
    // or before its line, whatever its kind.
    LineSpans productSpans;
    const validate::DataFile& productFile = catalogue.ProductFile();
    addAll(productSpans, lines.types, of(ElementRef::Kind::Type));
    addAll(productSpans, lines.families, of(ElementRef::Kind::Family));
    addAll(productSpans, lines.products, of(ElementRef::Kind::Product));
    addAll(productSpans, lines.variations, of(ElementRef::Kind::Variation));
    productSpans.Sort();

    LineSpans attributeSpans;
    const validate::DataFile& attributeFile = catalogue.AttributeFile();
    const auto attributeOf = [](AttributeKind kind) {
        return [kind](std::size_t i) { return AttributeElement(kind, i); };
    };
    addAll(attributeSpans, lines.fills, attributeOf(AttributeKind::Fill));
    addAll(attributeSpans, lines.surfaceMaterials, attributeOf(AttributeKind::Surface));
    addAll(attributeSpans, lines.buildingMaterials, attributeOf(AttributeKind::BuildingMaterial));
    addAll(attributeSpans, lines.composites, attributeOf(AttributeKind::Composite));
    attributeSpans.Sort();

    const std::vector<validate::Problem>& problems = validation.problems.All();
    // All entries start with kind None; a problem without a line, in another file or outside the
    // spans keeps it.
    problemElements.resize(problems.size());
    for (std::size_t p = 0; p < problems.size(); ++p) {
        const validate::Location& location = problems[p].location;
        const ElementRef* element = nullptr;
        if (location.line > 0 && location.file == productFile.Name()) {
            element = productSpans.At(location.line);
        } else if (location.line > 0 && location.file == attributeFile.Name()) {
            element = attributeSpans.At(location.line);
        }
        if (element == nullptr) {
            continue;
        }
        problemElements[p] = *element;
        ListOf(*this, *element).push_back(p);
    }
}

const std::vector<std::size_t>& SitePlan::ProblemsOf(const ElementRef& element) const {
    return ListOf(*this, element);
}

// Only the page changes. PlaceOf hands out pointers into these vectors, so a place fetched earlier
// shows the new page as well.
void SitePlan::SetAttributePage(AttributeKind kind, std::size_t index, std::string page) {
    attributes[KindIndex(kind)][index].page = std::move(page);
}

// Null only for kind None; the index is not checked against the list, so it must come from this
// model.
const Place* SitePlan::PlaceOf(const ElementRef& element) const {
    switch (element.kind) {
        case ElementRef::Kind::Type:
            return &types[element.index];
        case ElementRef::Kind::Family:
            return &families[element.index];
        case ElementRef::Kind::Product:
            return &products[element.index];
        case ElementRef::Kind::Variation:
            return &variations[element.index];
        case ElementRef::Kind::Attribute:
            return &attributes[KindIndex(element.attributeKind)][element.index];
        case ElementRef::Kind::None:
            break;
    }
    return nullptr;
}

namespace {

// The pointer serves only as a key and is not followed, so asking about an object the model does
// not hold gives nothing.
std::optional<std::size_t> Find(const std::unordered_map<const void*, std::size_t>& index,
                                const void* element) {
    const auto found = index.find(element);
    return found == index.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

}  // namespace

std::optional<std::size_t> SitePlan::TypeIndex(const ProductType* type) const {
    return Find(typeIndex, type);
}

std::optional<std::size_t> SitePlan::FamilyIndex(const ProductFamily* family) const {
    return Find(familyIndex, family);
}

std::optional<std::size_t> SitePlan::ProductIndex(const Product* product) const {
    return Find(productIndex, product);
}

std::optional<std::size_t> SitePlan::VariationIndex(const ProductVariation* variation) const {
    return Find(variationIndex, variation);
}

std::optional<ElementRef> SitePlan::AttributeOf(const valkor::ac::Attribute* attribute) const {
    const auto found = attributeIndex.find(attribute);
    return found == attributeIndex.end() ? std::nullopt : std::optional<ElementRef>(found->second);
}

std::vector<std::size_t> SitePlan::ProductPageProblems(std::size_t product) const {
    // The set drops repeats and sorts by position, which is the validation's order. If the product
    // has problem 7 and two of its variations name an attribute with problem 2, the result is 2
    // and 7.
    std::set<std::size_t> shown(productProblems[product].begin(), productProblems[product].end());
    const Product& item = *catalogue.Startup().productDB.GetProducts()[product];
    for (const auto& variation : item.GetChildren()) {
        const auto index = VariationIndex(variation.get());
        if (!index) {
            continue;
        }
        shown.insert(variationProblems[*index].begin(), variationProblems[*index].end());
        // Attributes marked used only through a reference are not in this list, so their problems
        // are not added here.
        for (const ElementRef& attribute : variationAttributes[*index]) {
            const auto& own = ProblemsOf(attribute);
            shown.insert(own.begin(), own.end());
        }
    }
    return {shown.begin(), shown.end()};
}

}  // namespace brenk::report
