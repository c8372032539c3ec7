/*
 * Fills a ProductDB from a parsed catalogue document. The LoadProductDB functions hand the path or
 * parsed file to the import helpers, naming ProductDB as the result and BrenkImportContext as the
 * context that carries the error reports and the optional side table. The constructor then reads
 * section by section: layouts and colours become vocabulary entries here, while types, families,
 * products and variations are made by the context's ImportElement. A repeated layout or colour is
 * reported and skipped, whereas repeated tree elements stay in their lists.
 */
#include "catalogue/ProductDBLoader.hpp"

#include <cstddef>
#include <ostream>
#include <utility>

#include "catalogue/BrenkImportContext.hpp"
#include "support/ImportFromXmlFile.hpp"
#include "support/TextConversion.hpp"
#include "support/XmlQuery.hpp"

namespace brenk {

namespace {

// The items of the section path "section/item" in document order, walked without the XPath
// engine: sections do not nest, so a nested walk gives document order.
template <class Visit>
void ForEachItem(const pugi::xml_node& root, const char* section, const char* item, Visit visit) {
    // A section may occur several times: with two "Colors" groups, the items of the first are
    // visited before those of the second. A missing section gives a null node and so no visits.
    for (pugi::xml_node group = root.child(section); group; group = group.next_sibling(section)) {
        for (pugi::xml_node node = group.child(item); node; node = node.next_sibling(item)) {
            visit(node);
        }
    }
}

std::size_t CountItems(const pugi::xml_node& root, const char* section, const char* item) {
    std::size_t count = 0;
    ForEachItem(root, section, item, [&count](const pugi::xml_node&) { ++count; });
    return count;
}

IdNamePair ReadEntry(const pugi::xml_node& node) {
    using valkor::importers::ReadRequired;
    IdNamePair entry;
    // Both attributes are required, so an entry without one ends the load with an exception
    // instead of giving a half-filled pair.
    entry.id = ReadRequired<std::wstring>(node, "@id");
    entry.name = ReadRequired<std::wstring>(node, "@displayName");
    return entry;
}

// Notes the entry's element in the load's side table, when there is one.
void Place(const BrenkImportContext& context, std::vector<pugi::xml_node> ProductDBPlaces::*table,
           const pugi::xml_node& node) {
    if (ProductDBPlaces* places = context.GetPlaces()) {
        (places->*table).push_back(node);
    }
}

void ReportDuplicate(BrenkImportContext& context, valkor::LoadProblemKind kind, const char* message,
                     const std::wstring& id, const pugi::xml_node& node) {
    valkor::LoadProblem problem;
    problem.kind = kind;
    problem.ids = {valkor::ToUtf8(id)};
    // The line is the message followed by the UTF-8 identifier, so a second colour "A7" gives
    // "Duplicate color definition: A7". The identifier has to be stored in ids before this reads
    // it back.
    problem.line = message + problem.ids.front();
    problem.element = node;
    context.Report(std::move(problem));
}

}  // namespace

ProductDB::ProductDB(BrenkImportContext& context, const pugi::xml_node& root) {
    // Set before any section is read, because importing an element may need to look up what this
    // database already holds. All members are constructed by now.
    context.SetDatabase(this);
    // Variations resolve against everything before them, so this order is part of the format.
    ReadLayouts(context, root);
    ReadColors(context, root);
    ReadElements(context, root, "ProductTypes", "ProductType", types, typeIndex,
                 &ProductDBPlaces::types);
    ReadElements(context, root, "ProductFamilies", "Family", families, familyIndex,
                 &ProductDBPlaces::families);
    ReadElements(context, root, "Products", "Product", products, productIndex,
                 &ProductDBPlaces::products);
    ReadVariations(context, root);
}

void ProductDB::ReadLayouts(BrenkImportContext& context, const pugi::xml_node& root) {
    ForEachItem(root, "Layouts", "Layout", [&](const pugi::xml_node& node) {
        IdNamePair layout = ReadEntry(node);
        // Tested before AddEntry, which relies on a new identifier. The return leaves only the
        // lambda, so the walk goes on with the next layout.
        if (layoutIndex.count(layout.id) != 0) {
            ReportDuplicate(context, valkor::LoadProblemKind::DuplicateLayout,
                            "Duplicate layout definition: ", layout.id, node);
            return;
        }
        AddEntry(layouts, sharedLayouts, layoutIndex, std::move(layout));
        // Reached only for layouts that were added, which keeps this table in step with the
        // layouts list: position 3 in one is position 3 in the other.
        Place(context, &ProductDBPlaces::layouts, node);
    });
}

void ProductDB::ReadColors(BrenkImportContext& context, const pugi::xml_node& root) {
    ForEachItem(root, "Colors", "Color", [&](const pugi::xml_node& node) {
        const IdNamePair color = ReadEntry(node);
        // AddColor throws on a taken identifier; testing first turns a repeated colour in the file
        // into a report line and lets the load continue.
        if (FindColor(color.id) != nullptr) {
            ReportDuplicate(context, valkor::LoadProblemKind::DuplicateColor,
                            "Duplicate color definition: ", color.id, node);
            return;
        }
        AddColor(color);
        Place(context, &ProductDBPlaces::colors, node);
    });
}

template <class T>
void ProductDB::ReadElements(BrenkImportContext& context, const pugi::xml_node& root,
                             const char* section, const char* item,
                             std::vector<std::shared_ptr<T>>& list, Index& index,
                             std::vector<pugi::xml_node> ProductDBPlaces::*table) {
    // An extra walk just to count, so that the list and the index are sized once and neither
    // reallocates nor rehashes while the elements are read. For the index the count is an upper
    // limit, since equal identifiers share one slot.
    const std::size_t count = CountItems(root, section, item);
    list.reserve(list.size() + count);
    index.reserve(index.size() + count);
    ForEachItem(root, section, item, [&](const pugi::xml_node& node) {
        // Append indexes the first element with an identifier and lists later ones too, so
        // duplicates need no test here and each still gets its place noted.
        Append(list, index, context.ImportElement<T>(node));
        Place(context, table, node);
    });
}

void ProductDB::ReadVariations(BrenkImportContext& context, const pugi::xml_node& root) {
    // Only the list is reserved, as variations are not indexed by identifier.
    variations.reserve(variations.size() + CountItems(root, "Variations", "ProductVariation"));
    ForEachItem(root, "Variations", "ProductVariation", [&](const pugi::xml_node& node) {
        AddProductVariation(context.ImportElement<ProductVariation>(node));
        Place(context, &ProductDBPlaces::variations, node);
    });
}

ProductDB LoadProductDB(const std::string& path) {
    return valkor::ImportFromXmlFile<ProductDB, BrenkImportContext>(path, "Root");
}

ProductDB LoadProductDB(const valkor::ParsedXmlFile& file, valkor::LoadProblemSink* problems,
                        ProductDBPlaces* places, valkor::importers::ValueObserver* values) {
    // The callback hands the caller's optional table and observer to the context. A null table is
    // fine: Place tests for it at every entry.
    return valkor::ImportFromParsedXml<ProductDB, BrenkImportContext>(
        file, "Root", problems, [places, values](BrenkImportContext& context) {
            context.SetPlaces(places);
            context.SetValueObserver(values);
        });
}

}  // namespace brenk
