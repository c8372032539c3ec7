/*
 * Builds catalogues in memory, reads them back through CheckCatalogue and holds the resulting
 * report against fixed expectations or against the report of the default sample. Default options
 * give that sample, whose counts are the yardstick for the scaled runs; the first option sets the
 * number of variations, the second limits the attribute copies. Two tests also go through
 * WriteCatalogue, one to compare the files on disk with the text in memory and one to provoke a
 * failure. The tests share no data, so their order does not matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/tools/CatalogueCheck.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;
using namespace brenk::generator;

using ::testing::Each;
using ::testing::Gt;
using ::testing::IsEmpty;

CatalogueReport Check(const CatalogueText& text) {
    return CheckCatalogue(text.attributeFile, text.productFile);
}

using TemporaryFolder = bpm::testing::TempFolder;

TEST(CatalogueGenerator, SampleIsCleanAndHasTheCatalogueShape) {
    const CatalogueReport report = Check(GenerateCatalogue({}));

    EXPECT_THAT(report.problems, IsEmpty());
    EXPECT_EQ(report.typeIds, (std::vector<std::string>{"magasep", "kemeny", "tetorendszer",
                                                        "terburk", "kornyezettech", "specialis"}));
    for (const std::string& type : report.typeIds) {
        // at() throws for a type without families, so count() is asked first: such a type reads as
        // 0 and fails under its own name instead of ending the test with an exception.
        EXPECT_GE(report.familiesPerType.count(type) != 0 ? report.familiesPerType.at(type) : 0U,
                  3U)
            << type;
    }
    EXPECT_GE(report.variations, 150U);
    EXPECT_THAT(report.usageCounts, Each(Gt(0U)));
    // All four on/off pairs must occur; index 2, for instance, is bitmap2DEnabled on with
    // empty2DEnabled off.
    EXPECT_THAT(report.switchCombinations, Each(Gt(0U)));
    EXPECT_GT(report.variationsWithSeveralUsages, 0U);
    EXPECT_GT(report.variationsWithSeveralComposites, 0U);
    EXPECT_GT(report.productsVaryingInColourAndLayout, 0U);
    // Together with the next line this asks for products of both sorts, with a website and without
    // one.
    EXPECT_GT(report.productsWithWebsite, 0U);
    EXPECT_LT(report.productsWithWebsite, report.products);
    for (const char* kind : {"SymbolFill", "VectorFill", "ImageFill"}) {
        // count() on a map is 0 or 1, so this asks whether the kind occurs, not how often.
        EXPECT_GT(report.fillsByKind.count(kind), 0U) << kind;
    }
    EXPECT_GT(report.surfaces, 0U);
    EXPECT_GT(report.buildingMaterials, 0U);
    EXPECT_GT(report.composites, 0U);
    // The set iterates in sorted order without duplicates, so LibraryPartNames has to return its
    // names sorted and unique to match.
    EXPECT_EQ(std::vector<std::string>(report.libraryParts.begin(), report.libraryParts.end()),
              LibraryPartNames({}));
}

TEST(CatalogueGenerator, SameOptionsGiveTheSameBytesInMemoryAndOnDisk) {
    // Large enough for the writer to hand its buffer to the file several times.
    const GeneratorOptions options{2000};
    const CatalogueText first = GenerateCatalogue(options);
    // A second call in the same process would differ if the first left any state behind.
    const CatalogueText second = GenerateCatalogue(options);
    EXPECT_EQ(first.attributeFile, second.attributeFile);
    EXPECT_EQ(first.productFile, second.productFile);

    TemporaryFolder folder;
    // The subfolder is not created here, so the writer has to make it.
    WriteCatalogue(options, folder.Path() / "catalogue");
    EXPECT_EQ(bpm::testing::ReadWholeFile(folder.Path() / "catalogue" / kAttributeFileName),
              first.attributeFile);
    EXPECT_EQ(bpm::testing::ReadWholeFile(folder.Path() / "catalogue" / kProductFileName),
              first.productFile);
}

TEST(CatalogueGenerator, ScaledCataloguesHaveExactlyTheTargetAndStayClean) {
    const CatalogueReport sample = Check(GenerateCatalogue({}));
    // One target far below the sample, one just past it and one of many copies: with 150
    // variations in the sample, the middle target would be 151.
    for (std::size_t target : {std::size_t{10}, sample.variations + 1, std::size_t{5000}}) {
        SCOPED_TRACE(target);
        const CatalogueReport report = Check(GenerateCatalogue({target}));
        EXPECT_THAT(report.problems, IsEmpty());
        EXPECT_EQ(report.variations, target);
        EXPECT_EQ(report.typeIds, sample.typeIds);
        EXPECT_EQ(report.colors, sample.colors);
        EXPECT_EQ(report.layouts, sample.layouts);
        EXPECT_EQ(std::vector<std::string>(report.libraryParts.begin(), report.libraryParts.end()),
                  LibraryPartNames({target}));
        // A target below the sample may leave some library parts unused, so equality is asked only
        // above it.
        if (target > sample.variations) {
            EXPECT_EQ(report.libraryParts, sample.libraryParts);
        }
        // std::includes needs both ranges sorted, which the sets guarantee. Fewer icons than in
        // the sample are accepted, new ones are not.
        EXPECT_TRUE(std::includes(sample.iconFiles.begin(), sample.iconFiles.end(),
                                  report.iconFiles.begin(), report.iconFiles.end()));
    }
}

// The attribute file can be cut to a few copies while the product file keeps its size: the later
// copies name the attributes of an earlier one, so the catalogue stays clean.
TEST(CatalogueGenerator, FewerAttributeCopiesShrinkOnlyTheAttributeFile) {
    const std::size_t target = 5000;
    const CatalogueText full = GenerateCatalogue({target});
    const CatalogueReport fullReport = Check(full);
    const CatalogueReport sample = Check(GenerateCatalogue({}));
    for (const std::size_t copies : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE(copies);
        const CatalogueText cut = GenerateCatalogue({target, copies});
        const CatalogueReport report = Check(cut);
        EXPECT_THAT(report.problems, IsEmpty());
        EXPECT_EQ(report.variations, target);
        EXPECT_EQ(report.products, fullReport.products);
        // The counts are exact multiples: 40 composites in the sample would mean 120 for three
        // copies.
        EXPECT_EQ(report.composites, copies * sample.composites);
        EXPECT_EQ(report.surfaces, copies * sample.surfaces);
        EXPECT_NEAR(static_cast<double>(cut.productFile.size()),
                    static_cast<double>(full.productFile.size()), full.productFile.size() * 0.02);
    }
    // More copies than the products have is the same as none asked.
    EXPECT_EQ(GenerateCatalogue({target, 1000}).attributeFile, full.attributeFile);
}

TEST(CatalogueGenerator, FilesGrowInProportionToTheVariations) {
    const std::size_t smaller = 2000;
    const std::size_t larger = 6000;
    const CatalogueText small = GenerateCatalogue({smaller});
    const CatalogueText large = GenerateCatalogue({larger});
    const auto perVariation = [](const std::string& text, std::size_t count) {
        return static_cast<double>(text.size()) / static_cast<double>(count);
    };
    // The ratio cancels the units: 1000 bytes per variation in the smaller file allow 950 to 1050
    // in the larger.
    EXPECT_NEAR(perVariation(large.productFile, larger) / perVariation(small.productFile, smaller),
                1.0, 0.05);
    EXPECT_NEAR(
        perVariation(large.attributeFile, larger) / perVariation(small.attributeFile, smaller), 1.0,
        0.05);

    const CatalogueReport sample = Check(GenerateCatalogue({}));
    const CatalogueReport report = Check(large);
    // Kept as a fraction because the target need not be a whole multiple of the sample: 6000 over
    // 150 would be 40 copies, over 160 it would be 37.5.
    const double copies = static_cast<double>(larger) / static_cast<double>(sample.variations);
    EXPECT_NEAR(static_cast<double>(report.composites) / copies,
                static_cast<double>(sample.composites), sample.composites * 0.05);
    EXPECT_NEAR(static_cast<double>(report.products) / copies, static_cast<double>(sample.products),
                sample.products * 0.05);
}

TEST(CatalogueGenerator, UnwritableFolderThrows) {
    TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path());
    // A regular file where a folder is wanted fails for every user, whereas missing write
    // permission would not stop a privileged one.
    const std::filesystem::path blocker = folder.Path() / "not-a-folder";
    // The unnamed stream closes at the end of this statement, so the file is in place before the
    // writer runs.
    std::ofstream(blocker) << "x";
    EXPECT_THROW(WriteCatalogue({}, blocker), std::runtime_error);
    EXPECT_THROW(WriteCatalogue({}, blocker / "below"), std::runtime_error);
}

}  // namespace
}  // namespace bpm::testing
