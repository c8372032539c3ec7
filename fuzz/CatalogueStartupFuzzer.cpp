// The add-on's start-up on a pair of data files (the attribute file, the marker line, the
// catalogue): both loads, the check of every variation's attributes and the binding of the fills.
// Only the exceptions the start-up names may end it.

#include <utf8.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "controller/CatalogueStartup.hpp"
#include "fuzz/FuzzInput.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/ValkorException.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> files = bpm::fuzz::SplitFiles(data, size, 2);
    const valkor::ParsedXmlFile attributeFile(brenk::kAttributeFileName, std::move(files[0]));
    const valkor::ParsedXmlFile productFile(brenk::kProductDBFileName, std::move(files[1]));
    try {
        valkor::ac::AttributeDatabase attributes = valkor::ac::LoadAttributeDatabase(attributeFile);
        const brenk::CatalogueStartup startup(std::move(attributes),
                                              brenk::LoadProductDB(productFile));
        static_cast<void>(startup.ErrorText());
    } catch (const valkor::ValkorException&) {
    } catch (const valkor::importers::PugiXmlImportException&) {
    } catch (const utf8::exception&) {
    }
    return 0;
}
