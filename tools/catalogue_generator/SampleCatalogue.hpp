#pragma once

#include <vector>

#include "tools/catalogue_generator/CatalogueGenerator.hpp"
#include "tools/catalogue_generator/CatalogueModel.hpp"

namespace brenk::generator::sample {

struct SampleData {
    Catalogue catalogue;
    std::vector<IconSpec> icons;  // sorted by file name, each file once
};

// The hand-designed sample, built from the recipes on first use and kept for the process.
// Throws std::logic_error when the recipe tables contradict themselves (an unknown colour id, an
// object usage without a library part, ...).
const SampleData& Sample();

}  // namespace brenk::generator::sample
