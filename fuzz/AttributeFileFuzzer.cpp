// The attribute file's loader on any bytes: a load either gives a database, whose every
// attribute prints, or fails with one of the exceptions it names.

#include <utf8.h>

#include <cstddef>
#include <cstdint>
#include <sstream>

#include "attributes/LoadAttributeDatabase.hpp"
#include "fuzz/FuzzInput.hpp"
#include "support/ParsedXmlFile.hpp"
#include "support/PugiXmlImportException.hpp"
#include "support/ValkorException.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const valkor::ParsedXmlFile file("brenk_attributes.xml", bpm::fuzz::InputText(data, size));
    try {
        const valkor::ac::AttributeDatabase database = valkor::ac::LoadAttributeDatabase(file);
        std::ostringstream printed;
        printed << database.ErrorText();
        for (const auto& fill : database.Fills()) {
            printed << *fill;
        }
        for (const auto& material : database.SurfaceMaterials()) {
            printed << *material;
        }
        for (const auto& material : database.BuildingMaterials()) {
            printed << *material;
        }
        for (const auto& composite : database.Composites()) {
            printed << *composite;
        }
    } catch (const valkor::ValkorException&) {
    } catch (const valkor::importers::PugiXmlImportException&) {
    } catch (const utf8::exception&) {
    }
    return 0;
}
