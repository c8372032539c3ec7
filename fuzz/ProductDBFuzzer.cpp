// The catalogue's loader on any bytes: a load either gives a database whose every element
// prints, or fails with one of the exceptions it names.

#include <cstddef>
#include <cstdint>
#include <sstream>

#include "catalogue/ProductDBLoader.hpp"
#include "fuzz/FuzzInput.hpp"
#include "fuzz/LoadRefusals.hpp"
#include "support/ParsedXmlFile.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const valkor::ParsedXmlFile file("Brenk_product_DB_Current.xml",
                                     bpm::fuzz::InputText(data, size));
    bpm::fuzz::LoadUnlessRefused([&] {
        const brenk::ProductDB database = brenk::LoadProductDB(file);
        std::ostringstream printed;
        printed << database.ErrorText();
        for (const auto& type : database.GetTypes()) {
            printed << *type;
        }
        for (const auto& family : database.GetFamilies()) {
            printed << *family;
        }
        for (const auto& product : database.GetProducts()) {
            printed << *product;
        }
        for (const auto& variation : database.GetVariations()) {
            printed << *variation;
        }
    });
    return 0;
}
