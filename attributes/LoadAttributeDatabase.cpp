#include "attributes/LoadAttributeDatabase.hpp"

#include "attributes/ACAttributeImportContext.hpp"
#include "support/ImportFromXmlFile.hpp"

namespace valkor::ac {

AttributeDatabase LoadAttributeDatabase(const std::string& path) {
    return ImportFromXmlFile<AttributeDatabase, ACAttributeImportContext>(
        path, "AttributeFile/RegisteredAttributes");
}

}  // namespace valkor::ac
