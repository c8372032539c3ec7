/*
 * Loads an attribute database from a path or from an already parsed file, handing the same root
 * query to the shared import templates in both cases.
 */
#include "attributes/LoadAttributeDatabase.hpp"

#include "attributes/ACAttributeImportContext.hpp"
#include "support/ImportFromXmlFile.hpp"

namespace valkor::ac {

namespace {

constexpr const char* kRootQuery = "AttributeFile/RegisteredAttributes";

}  // namespace

AttributeDatabase LoadAttributeDatabase(const std::string& path) {
    return ImportFromXmlFile<AttributeDatabase, ACAttributeImportContext>(path, kRootQuery);
}

AttributeDatabase LoadAttributeDatabase(const ParsedXmlFile& file, LoadProblemSink* problems,
                                        AttributePlaces* places, importers::ValueObserver* values) {
    // Both pointers may be null; with null places, ReadFills and ReadElements record no elements.
    return ImportFromParsedXml<AttributeDatabase, ACAttributeImportContext>(
        file, kRootQuery, problems, [places, values](ACAttributeImportContext& context) {
            context.SetPlaces(places);
            context.SetValueObserver(values);
        });
}

}  // namespace valkor::ac
