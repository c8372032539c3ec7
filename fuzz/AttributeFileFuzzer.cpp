// The attribute file's loader on any bytes: a load either gives a database, whose every
// attribute prints, or fails with one of the exceptions it names.

#include <cstddef>
#include <cstdint>
#include <sstream>

#include "attributes/LoadAttributeDatabase.hpp"
#include "fuzz/FuzzInput.hpp"
#include "fuzz/LoadRefusals.hpp"
#include "support/ParsedXmlFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const valkor::ParsedXmlFile file("brenk_attributes.xml", bpm::fuzz::InputText(data, size));
    bpm::fuzz::LoadUnlessRefused([&] {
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
    });
    return 0;
}
