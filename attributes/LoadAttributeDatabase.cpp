#include "LoadAttributeDatabase.hpp"

#include "ACAttributeImportContext.hpp"
#include "ImportFromXmlFile.hpp"

namespace valkor::ac {

AttributeDatabase LoadAttributeDatabase(const std::string& path) {
    return ImportFromXmlFile<AttributeDatabase, ACAttributeImportContext>(
        path, "AttributeFile/RegisteredAttributes");
}

}  // namespace valkor::ac
