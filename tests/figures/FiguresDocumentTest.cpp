/*
 * Compares the figures document of a generated catalogue with a list computed one variation at a
 * time. The expected list comes from a cache of its own, used on the test's thread; the JSON and
 * text writers then share a second cache. Equal lists show that splitting the work loses, repeats
 * or reorders nothing, and the text is checked for correct spacing where pieces meet.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "support/TextConversion.hpp"
#include "tests/common/TempFolder.hpp"
#include "tools/brenk_pm/FiguresDocument.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

namespace bpm::testing {
namespace {

using Json = nlohmann::json;
using namespace brenk::figures;

// A catalogue of several batches, so that the document is written on several threads: the
// pieces must still come in the catalogue's order, each structure once, and agree with what the
// cache gives one variation at a time.
TEST(FiguresDocument, ABatchedDocumentKeepsTheCataloguesOrder) {
    const TempFolder folder;
    brenk::generator::WriteCatalogue({3000}, folder.Path());
    const brenk::CatalogueStartup catalogue(folder.Path().string());
    CatalogueFigures figures(catalogue.attributes);

    std::vector<std::string> expected;
    // Kept apart from the cache above, so that the document has to compute its figures itself
    // instead of finding them ready.
    CatalogueFigures oneByOne(catalogue.attributes);
    for (const auto& variation : catalogue.productDB.GetVariations()) {
        for (const auto& usage : variation->usages) {
            // A usage that builds no structure gives a null pointer and must not appear in the
            // document either.
            if (const VariationFigures* found = oneByOne.Variation(*variation, usage->GetIndex())) {
                // The U-value goes through the same JSON number format as the parsed document
                // below, so the lines can be compared as text; a missing one becomes "null" on
                // both sides.
                expected.push_back(valkor::ToUtf8(variation->id) + " " +
                                   std::string(brenk::VariationUsageToken(found->usage)) + " " +
                                   Json(found->uValue ? Json(*found->uValue) : Json()).dump());
            }
        }
    }
    ASSERT_GT(expected.size(), 2048u);

    const Json document =
        Json::parse(brenk::tools::Joined(brenk::tools::FiguresJson(catalogue, figures)));
    std::vector<std::string> listed;
    for (const Json& variation : document["variations"]) {
        listed.push_back(variation["id"].get<std::string>() + " " +
                         variation["usage"].get<std::string>() + " " + variation["uValue"].dump());
    }
    // Comparing whole vectors checks order, number and content together.
    EXPECT_EQ(listed, expected);
    ASSERT_EQ(document["composites"].size(), catalogue.attributes.Composites().size());
    for (std::size_t i = 0; i < document["composites"].size(); ++i) {
        EXPECT_EQ(document["composites"][i]["index"], i + 1);
    }

    const std::string text = brenk::tools::Joined(brenk::tools::FiguresText(catalogue, figures));
    std::size_t variationBlocks = 0;
    // Moving on by one character after a hit finds the next block; the hits counted are the
    // variation blocks that follow a blank line.
    for (std::size_t at = text.find("\n\nVariation "); at != std::string::npos;
         at = text.find("\n\nVariation ", at + 1)) {
        ++variationBlocks;
    }
    EXPECT_EQ(variationBlocks, expected.size());
    // Three line breaks in a row would mean a doubled blank line between blocks, and the next
    // check refuses a blank line at the end.
    EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
    EXPECT_NE(text.substr(text.size() - 2), "\n\n");
}

}  // namespace
}  // namespace bpm::testing
