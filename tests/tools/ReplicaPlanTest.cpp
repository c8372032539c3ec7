/*
 * Tests how a sample catalogue is multiplied to reach a target number of variations. The plan says
 * how many copies there are and how long the last one is; the index functions number the
 * attributes of each copy and fold references that must fit 16 bits back onto early copies. The
 * first tests check this arithmetic with small round numbers, and the last writes both files with
 * one shared plan and lets CheckCatalogue resolve the references.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "tests/tools/CatalogueCheck.hpp"
#include "tools/catalogue_generator/AttributeFileWriter.hpp"
#include "tools/catalogue_generator/ProductFileWriter.hpp"
#include "tools/catalogue_generator/ReplicaPlan.hpp"
#include "tools/catalogue_generator/SampleCatalogue.hpp"
#include "tools/catalogue_generator/XmlWriter.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;
using namespace brenk::generator;

using ::testing::IsEmpty;

// The target is divided by a sample of 200 and rounded up: 201 gives two copies, the last with 1
// variation, while 6000 gives 30 with a full last one.
TEST(ReplicaPlan, SplitsATargetIntoWholeCopiesAndAShortLastOne) {
    struct Case {
        std::size_t target;
        std::size_t copies;
        std::size_t last;
    };
    const Case cases[] = {
        {0, 1, 200},  // the sample
        {1, 1, 1},       {199, 1, 199}, {200, 1, 200},       {201, 2, 1},
        {6000, 30, 200}, {6001, 31, 1}, {300000, 1500, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const ReplicaPlan plan = ReplicaPlan::For(c.target, 200);
        EXPECT_EQ(plan.copies, c.copies);
        EXPECT_EQ(plan.lastCopyVariations, c.last);
        // Copy 0 is cut short only when it is also the last.
        EXPECT_EQ(plan.VariationsOf(0), c.copies == 1 ? c.last : 200);
    }
}

// Index is copy * 30 + position, so copy 4, position 5 is 125. Only three copies fit within 100,
// so the reference uses copy 4 mod 3 = 1 and becomes 35.
TEST(ReplicaPlan, SixteenBitReferencesWrapToCopiesThatFit) {
    ReplicaPlan plan = ReplicaPlan::For(10000, 100);
    // Lowered from outside, so that wrapping sets in after a few copies and the expected numbers
    // stay easy to check.
    plan.shortIndexLimit = 100;
    struct Case {
        std::size_t copy;
        int position;
        long long index;      // as the attribute itself is numbered
        long long reference;  // as a 16-bit field refers to it
    };
    // 30 attributes per copy: three copies fit below 100.
    const Case cases[] = {
        {0, 1, 1, 1}, {0, 30, 30, 30}, {2, 30, 90, 90}, {3, 1, 91, 1}, {4, 5, 125, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        EXPECT_EQ(ReplicaPlan::Index(c.copy, c.position, 30), c.index);
        EXPECT_EQ(plan.ShortIndex(c.copy, c.position, 30), c.reference);
    }
    // A section larger than the limit cannot wrap at all; it refers to the first copy.
    EXPECT_EQ(plan.ShortIndex(7, 3, 500), 3);
}

// Copy 0 has empty suffixes, so its ids and names are those of the sample; later copies stay
// distinct by their number.
TEST(ReplicaPlan, SuffixesLeaveTheSampleUntouched) {
    EXPECT_EQ(IdSuffix(0), "");
    EXPECT_EQ(NameSuffix(0), "");
    EXPECT_EQ(IdSuffix(12), "_12");
    EXPECT_EQ(NameSuffix(12), " #12");
}

// A catalogue whose sections outgrow the 16-bit references, made small by lowering the limit.
TEST(ReplicaPlan, WrappedReferencesStillResolve) {
    const Catalogue& catalogue = sample::Sample().catalogue;
    // Exactly six full copies, as the target is a multiple of the sample's size.
    ReplicaPlan plan =
        ReplicaPlan::For(6 * catalogue.variations.size(), catalogue.variations.size());
    const std::size_t largest =
        std::max({catalogue.attributes.fills.size(), catalogue.attributes.surfaces.size(),
                  catalogue.attributes.buildingMaterials.size()});
    // Two copies of the largest section fit, so its references from the third copy on have to
    // wrap. With 50 entries the limit would be 100 and the indexes would run to 300.
    plan.shortIndexLimit = static_cast<long long>(2 * largest);

    XmlWriter attributes;
    // Both writers must get the same plan, as the product file refers to names and ids that the
    // attribute file defines for each copy.
    WriteAttributeFile(catalogue.attributes, plan, attributes);
    XmlWriter products;
    WriteProductFile(catalogue, plan, products);
    // The checker is given the lowered limit too; with its default of 32767 it would accept
    // references that should have wrapped.
    const CatalogueReport report =
        CheckCatalogue(attributes.Finish(), products.Finish(), plan.shortIndexLimit);

    EXPECT_THAT(report.problems, IsEmpty());
    EXPECT_LE(report.largestShortReference, plan.shortIndexLimit);
    // Shows that the test really got past the limit: there are more building materials than a
    // short reference can number.
    EXPECT_GT(report.buildingMaterials, static_cast<std::size_t>(plan.shortIndexLimit));
}

}  // namespace
}  // namespace bpm::testing
