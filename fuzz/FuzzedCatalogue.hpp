#pragma once

// The add-on's start-up on a fuzzed pair of data files.

#include <optional>
#include <string>
#include <utility>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "controller/CatalogueStartup.hpp"
#include "fuzz/LoadRefusals.hpp"
#include "support/ParsedXmlFile.hpp"

namespace bpm::fuzz {

// Both loads, the check of every variation's attributes and the binding of the fills; nothing
// when a loader refused its file.
inline std::optional<brenk::CatalogueStartup> LoadCatalogue(std::string attributeText,
                                                            std::string catalogueText) {
    const valkor::ParsedXmlFile attributeFile(brenk::kAttributeFileName, std::move(attributeText));
    const valkor::ParsedXmlFile productFile(brenk::kProductDBFileName, std::move(catalogueText));
    std::optional<brenk::CatalogueStartup> startup;
    LoadUnlessRefused([&] {
        valkor::ac::AttributeDatabase attributes = valkor::ac::LoadAttributeDatabase(attributeFile);
        startup.emplace(std::move(attributes), brenk::LoadProductDB(productFile));
    });
    return startup;
}

}  // namespace bpm::fuzz
