/*
 * Validates the test catalogue in the hostile folder and checks how a SitePlan built from the
 * result ties problems, elements and pages together. ValidateCatalogue hands the catalogue and its
 * validation to a callback, and the plan is built and checked inside it. The first test goes from
 * a problem to its element and back, then to the page that shows it. The second asks which
 * variations use an attribute and on which page and anchor an element lands.
 */
#include <gtest/gtest.h>

#include <string>

#include "attributes/AttributeDatabase.hpp"
#include "report/SitePlan.hpp"
#include "tools/brenk_pm/validate/Validation.hpp"

namespace {

using brenk::report::AttributeKind;
using brenk::report::ElementRef;
using brenk::report::SitePlan;

// The indices and messages expected below are tied to this folder's data: reordering its elements
// shifts them.
const std::string kHostile = std::string(BPM_SOURCE_DIR) + "/tests/data/report/hostile";

// Each of validate's problems belongs to the element it stands in, found by its line.
TEST(SitePlanTest, PlacesEachFindingAtItsElement) {
    brenk::validate::ValidationOptions options;
    options.dataFolder = kHostile;
    // Set in the callback and checked at the end; without it a validation that never called back
    // would pass with nothing checked.
    bool inspected = false;
    brenk::validate::ValidateCatalogue(options, [&](const brenk::validate::Catalogue& catalogue,
                                                    const brenk::validate::Validation& validation) {
        inspected = true;
        const SitePlan plan(catalogue, validation);
        // A row's message is a fragment that picks out one problem. The {} in the last column is a
        // filler, as the attribute kind is compared for Attribute rows alone.
        const struct {
            const char* message;
            ElementRef::Kind kind;
            std::size_t index;
            AttributeKind attributeKind;
        } cases[] = {
            {"javascript:alert", ElementRef::Kind::Product, 0, {}},
            {"csalad-regi.png", ElementRef::Kind::Family, 0, {}},
            {"../valtozat.png", ElementRef::Kind::Variation, 1, {}},
            {"creating it threw", ElementRef::Kind::Variation, 0, {}},
            {"CutFill 9", ElementRef::Kind::Attribute, 0, AttributeKind::BuildingMaterial},
            {"EndFacePen 70000", ElementRef::Kind::Attribute, 0, AttributeKind::Composite},
            {"no type, family, product or variation names this icon",
             ElementRef::Kind::None,
             0,
             {}},
        };
        const auto& problems = validation.problems.All();
        for (const auto& expected : cases) {
            // Stops at the first problem whose message holds the fragment, or at the list's size
            // if there is none; the assertion then leaves the callback before p is used as an
            // index.
            std::size_t p = 0;
            while (p < problems.size() &&
                   problems[p].message.find(expected.message) == std::string::npos) {
                ++p;
            }
            ASSERT_LT(p, problems.size()) << expected.message;
            const ElementRef& element = plan.ElementOfProblem(p);
            EXPECT_EQ(element.kind, expected.kind) << expected.message;
            // A problem that belongs to no element has no index to compare and no element's list
            // to look in.
            if (expected.kind != ElementRef::Kind::None) {
                EXPECT_EQ(element.index, expected.index) << expected.message;
                // The way back must agree: the element's own list holds the same problem number.
                const auto& listed = plan.ProblemsOf(element);
                EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end());
            }
            if (expected.kind == ElementRef::Kind::Attribute) {
                EXPECT_EQ(element.attributeKind, expected.attributeKind) << expected.message;
            }
        }
        // The product's page shows its own, its variation's and that variation's attributes'.
        const auto shown = plan.ProductPageProblems(0);
        for (const char* message : {"javascript:alert", "creating it threw", "CutFill 9"}) {
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](std::size_t p) {
                return problems[p].message.find(message) != std::string::npos;
            })) << message;
        }
        // This problem stands at variation 1, so the page of product 0 must not show it.
        EXPECT_FALSE(std::any_of(shown.begin(), shown.end(), [&](std::size_t p) {
            return problems[p].message.find("../valtozat.png") != std::string::npos;
        }));
    });
    EXPECT_TRUE(inspected);
}

TEST(SitePlanTest, TellsWhichVariationsUseAnAttributeAndWhereEachGoes) {
    brenk::validate::ValidationOptions options;
    options.dataFolder = kHostile;
    options.dryRun = false;
    brenk::validate::ValidateCatalogue(options, [&](const brenk::validate::Catalogue& catalogue,
                                                    const brenk::validate::Validation& validation) {
        const SitePlan plan(catalogue, validation);
        const auto& attributes = catalogue.Startup().attributes;
        // Gives the list's size when no entry has the name, which the assertion below catches.
        const auto index = [](const auto& list, const wchar_t* name) {
            std::size_t i = 0;
            while (i < list.size() && list[i]->name != name) {
                ++i;
            }
            return i;
        };
        const std::size_t brick = index(attributes.BuildingMaterials(), L"Tégla");
        ASSERT_LT(brick, attributes.BuildingMaterials().size());
        EXPECT_EQ(plan.UsersOf(AttributeKind::BuildingMaterial, brick),
                  std::vector<std::size_t>{0});
        EXPECT_EQ(plan.VariationPlace(0).page, plan.ProductPlace(0).page);
        EXPECT_EQ(plan.VariationPlace(0).anchor, "v0");
        // The quote and the angle bracket each become an underscore, and product 1's page below
        // carries the same name.
        EXPECT_EQ(brenk::report::FileNameFor(L"k20\">"), "k20__");
        EXPECT_EQ(plan.ProductPlace(1).page, "products/k20__.html");
    });
}

}  // namespace
