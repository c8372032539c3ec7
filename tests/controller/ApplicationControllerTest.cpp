/*
 * Tests how a selection in ApplicationController moves through its levels: type, family, product,
 * variation and usage, with the colour and layout filters beside them. Most tests select a
 * category, empty the recording view with Take(), make one change and then compare the recorded
 * notifications and the resulting selection. That Take() matters, since the calls of the set-up
 * would otherwise be counted with those under test. The construction tests do without the fixture
 * and prepare their own data folders.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/VariationUsage.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "interop/GSException.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "support/FileNotFoundException.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/controller/ControllerFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using Calls = std::vector<std::string>;
using Ids = std::vector<std::wstring>;

// Adds two lookups to the shared fixture, which supplies the controller, the recording view and
// the catalogue data.
class ApplicationControllerTest : public ControllerTest {
protected:
    // The filter of the list whose pop-up text is `name`.
    static std::shared_ptr<VariatonFilter> Named(
        const std::vector<std::shared_ptr<VariatonFilter>>& filters, const std::wstring& name) {
        for (const auto& filter : filters) {
            if (filter->GetName() == name) {
                return filter;
            }
        }
        // The failure does not end the test: the caller goes on with a null filter.
        ADD_FAILURE() << "no filter of that name";
        return nullptr;
    }

    int UsageKind() const {
        // -1 stands for no usage, so that a test can compare one number in either case.
        return controller->GetUsage() ? controller->GetUsage()->GetIndex() : -1;
    }
};

TEST_F(ApplicationControllerTest, StartsEmptyWithTheStartUpTextOfTheCatalogue) {
    // The expected text comes from a second, separate load of the same folder, so it need not be
    // repeated here. The next check makes sure that it is not simply empty.
    EXPECT_EQ(controller->ErrorText(), CatalogueStartup(data.Path().string()).ErrorText());
    EXPECT_NE(controller->ErrorText().find("Attribute was not found in xml: Hiányzó\n"),
              std::string::npos);
    EXPECT_EQ(controller->GetProductType(), nullptr);
    EXPECT_EQ(controller->GetProduct(), nullptr);
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(controller->GetProductWebsite(), "");
    // Both filters exist before a product is chosen, so callers need no null check at the start.
    ASSERT_NE(controller->GetColorFilter(), nullptr);
    ASSERT_NE(controller->GetLayoutFilter(), nullptr);
}

// A plain TEST, because the case needs a host that has not been told its location. The catalogue
// files are written first, so the missing location is all that can make the first construction
// fail.
TEST(ApplicationControllerConstruction, LoadsFromTheAddOnFolderOfTheHost) {
    TempFolder data;
    WriteTextFile(data / "brenk_attributes.xml", AttributeXml());
    WriteTextFile(data / "Brenk_product_DB_Current.xml", CatalogueXml());
    platform::SimulatedArchiCAD host;
    platform::HostScope scope(host);
    EXPECT_THROW(ApplicationController(), valkor::ac::interop::GSException)
        << "the host does not know the module's location yet";

    // The location names the add-on's file, and the catalogue is looked for in the folder that
    // holds it.
    host.Environment().SetOwnLocation(IO::Location(data / BPM_ADDON_FILE_NAME));
    const ApplicationController controller;
    EXPECT_EQ(controller.GetProductDB().GetVariations().size(), 6u);
    EXPECT_EQ(controller.ErrorText(), CatalogueStartup(data.Path().string()).ErrorText());
}

// The folder is empty, so both files are missing; the message names the attribute file. An
// exception of another type would pass the handler by and fail the test.
TEST(ApplicationControllerConstruction, AMissingAttributeFileThrowsWithItsPath) {
    TempFolder data;
    const std::string folder = data.Path().string();
    try {
        ApplicationController controller(folder);
        FAIL() << "no exception";
    } catch (const valkor::FileNotFoundException& error) {
        EXPECT_EQ(std::string(error.what()), "File not found: " + folder + "/brenk_attributes.xml");
    }
}

// One call fills every level, and the view hears of them from the top down. Category 2 then shows
// that a later choice replaces all of them, the usage included.
TEST_F(ApplicationControllerTest, ACategoryCascadesToTheFirstOfEveryLevel) {
    controller->SelectCategory(0);
    EXPECT_EQ(view.Take(), (Calls{"type", "family", "product", "variation"}));
    EXPECT_EQ(controller->GetProductType()->id, L"magasep");
    EXPECT_EQ(controller->GetProductFamily(), FamilyNamed(L"FB"));
    EXPECT_EQ(controller->GetProduct(), ProductNamed(L"P30"));
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30a"));
    EXPECT_EQ(UsageKind(), 0) << "the wall, the variation's first usage";
    EXPECT_EQ(Visible(), (Ids{L"V30a", L"V30b", L"V30c"}));

    // The neutral filter "mind" comes first and is the one selected; the colours "natúr" and
    // "vörös" make up the three.
    ASSERT_EQ(controller->GetColorFilters().size(), 3u);
    ASSERT_EQ(controller->GetLayoutFilters().size(), 3u);
    EXPECT_EQ(controller->GetColorFilter(), controller->GetColorFilters().front());
    EXPECT_EQ(controller->GetLayoutFilter(), controller->GetLayoutFilters().front());
    EXPECT_EQ(controller->GetColorFilter()->GetName(), L"mind");
    EXPECT_EQ(controller->GetProductWebsite(), "https://brenk.example/p30");

    controller->SelectCategory(2);
    EXPECT_EQ(view.Take(), (Calls{"type", "family", "product", "variation"}));
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"VHF"));
    // The usage has moved on with the variation, from kind 0 to kind 5.
    EXPECT_EQ(UsageKind(), 5);
}

// HT is not the first family of its type. If selecting the same category again ran the cascade,
// the family would fall back to FB, so the choice of HT makes a needless cascade visible.
TEST_F(ApplicationControllerTest, SelectingWhatIsSelectedChangesNothingAndSendsNothing) {
    controller->SelectCategory(0);
    view.Take();
    controller->SelectProductFamily(FamilyNamed(L"HT"), true);
    EXPECT_EQ(view.Take(), (Calls{"family", "product", "variation"}));
    // A copy of the list. Its elements are shared pointers, which compare by address, so filters
    // rebuilt with the same names would count as different.
    const auto colorFilters = controller->GetColorFilters();

    controller->SelectCategory(0);
    controller->SelectProductType(L"magasep", true);
    controller->SelectProductFamily(FamilyNamed(L"HT"), true);
    controller->SelectProduct(ProductNamed(L"HT1"));
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(controller->GetProductFamily(), FamilyNamed(L"HT")) << "the user's pick stays";
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"VHT"));
    EXPECT_EQ(controller->GetColorFilters(), colorFilters) << "the filters are not rebuilt";
}

// Three ways to miss: an index outside the categories on either side, a category whose type is not
// in the catalogue, and a type id that is unknown or empty. Each returns without touching the
// selection.
TEST_F(ApplicationControllerTest, UnknownTypesAndIndexesOutsideTheCategoriesChangeNothing) {
    controller->SelectCategory(0);
    view.Take();
    for (std::int16_t index : {std::int16_t{-1}, std::int16_t{5}, std::int16_t{6}}) {
        controller->SelectCategory(index);  // 5 is "specialis", which the catalogue lacks
    }
    controller->SelectProductType(L"nincs", true);
    controller->SelectProductType(L"", true);
    EXPECT_TRUE(view.Take().empty());
    EXPECT_EQ(controller->GetProductType()->id, L"magasep");
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30a"));
}

TEST_F(ApplicationControllerTest, ATypeWithoutFamiliesEmptiesEverythingBelowIt) {
    controller->SelectCategory(0);
    view.Take();

    // Nothing of the previous category may stay selected, or Create would make it.
    controller->SelectCategory(1);
    // Every level below the type went from something to nothing, and each of these changes is
    // reported.
    EXPECT_EQ(view.Take(), (Calls{"type", "family", "product", "variation"}));
    EXPECT_EQ(controller->GetProductType()->id, L"kemeny");
    EXPECT_EQ(controller->GetProductFamily(), nullptr);
    EXPECT_EQ(controller->GetProduct(), nullptr);
    EXPECT_EQ(controller->GetVariation(), nullptr);
    // The neutral filter remains even without a product.
    EXPECT_EQ(controller->GetColorFilters().size(), 1u);
    EXPECT_TRUE(Visible().empty());

    controller->SelectCategory(3);
    // Category 3 has no families either. The family goes from null to null, which is no change, so
    // the cascade stops there.
    EXPECT_EQ(view.Take(), (Calls{"type"})) << "the family was empty already";
}

// The second argument decides whether the levels below follow. With false the selection may hold
// levels that do not belong together, and the caller has to bring them in line.
TEST_F(ApplicationControllerTest, WithoutCascadeOnlyTheOneLevelChanges) {
    controller->SelectCategory(0);
    view.Take();
    controller->SelectProductType(L"tetorendszer", false);
    controller->SelectProductFamily(FamilyNamed(L"HT"), false);
    EXPECT_EQ(view.Take(), (Calls{"type", "family"}));
    EXPECT_EQ(controller->GetProductFamily(), FamilyNamed(L"HT"));
    // P30 came with the family FB and stays selected beside HT.
    EXPECT_EQ(controller->GetProduct(), ProductNamed(L"P30"));

    controller->SelectProductFamily(nullptr, true);
    EXPECT_EQ(view.Take(), (Calls{"family", "product", "variation"}))
        << "an empty family empties the product";
    EXPECT_EQ(controller->GetProduct(), nullptr);
}

// Clears the product directly, as opposed to through an empty family. The filter lists shrink to
// their neutral entry and are never empty, so front() stays valid.
TEST_F(ApplicationControllerTest, AnEmptyProductLeavesOneNeutralFilterEachAndNoVariation) {
    controller->SelectCategory(0);
    view.Take();
    controller->SelectProduct(nullptr);
    EXPECT_EQ(view.Take(), (Calls{"product", "variation"}));
    ASSERT_EQ(controller->GetColorFilters().size(), 1u);
    ASSERT_EQ(controller->GetLayoutFilters().size(), 1u);
    EXPECT_EQ(controller->GetColorFilter(), controller->GetColorFilters().front());
    EXPECT_EQ(controller->GetLayoutFilter()->GetName(), L"mind");
    EXPECT_EQ(controller->GetVariation(), nullptr);
    // A usage that is set does not prove that a variation is: here the wall is still selected
    // while the variation is null.
    EXPECT_EQ(UsageKind(), 0) << "an empty variation leaves the usage";
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(controller->GetProductWebsite(), "");
}

// The flag of the filter methods controls the "filter" notification and nothing else. Whether
// "variation" follows depends on the selected variation: it is replaced, and reported, when the
// new filters hide it.
TEST_F(ApplicationControllerTest, FiltersAlwaysNotifyAndKeepTheVariationVisible) {
    controller->SelectCategory(0);
    view.Take();
    // Can be used until the end of the test, because the product, and with it the list of filters,
    // does not change.
    const auto natur = Named(controller->GetColorFilters(), L"natúr");
    controller->SelectColorFilter(natur, true);
    EXPECT_EQ(view.Take(), (Calls{"filter", "variation"}));
    EXPECT_EQ(Visible(), (Ids{L"V30b"}));
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30b")) << "the hidden V30a gave way";
    // The usage follows the new variation, also when that means none.
    EXPECT_EQ(controller->GetUsage(), nullptr) << "V30b offers no usage";

    controller->SelectColorFilter(natur, true);
    controller->SelectLayoutFilter(controller->GetLayoutFilter(), true);
    controller->SelectLayoutFilter(controller->GetLayoutFilter(), false);
    // Three calls but two notifications: the last one passed false. The same filter chosen again
    // does notify, unlike a type or family chosen again.
    EXPECT_EQ(view.Take(), (Calls{"filter", "filter"})) << "a visible variation stays";

    controller->SelectColorFilter(Named(controller->GetColorFilters(), L"vörös"), false);
    // No "filter" because of the false, but the change of variation is reported all the same: V30b
    // is hidden and V30a takes its place.
    EXPECT_EQ(view.Take(), (Calls{"variation"}));
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30a"));
    controller->SelectLayoutFilter(Named(controller->GetLayoutFilters(), L"kereszt"), false);
    // The filters work together: "vörös" is still set, and "kereszt" leaves V30c alone of what it
    // lets through.
    EXPECT_EQ(Visible(), (Ids{L"V30c"}));
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30c"));
    EXPECT_EQ(view.Take(), (Calls{"variation"}));

    // Filters that leave nothing visible leave nothing selected.
    controller->SelectColorFilter(natur, true);
    // "kereszt" is still set, and the one "natúr" variation, V30b, does not have that layout.
    EXPECT_TRUE(Visible().empty());
    EXPECT_EQ(view.Take(), (Calls{"filter", "variation"}));
    EXPECT_EQ(controller->GetVariation(), nullptr);
}

// Starts from choices that are not the defaults, a colour and the second variation, so that a
// reset can be told from a selection that was simply left alone.
TEST_F(ApplicationControllerTest, AProductChangeResetsTheFiltersAndTakesTheFirstVariation) {
    controller->SelectCategory(0);
    controller->SelectColorFilter(Named(controller->GetColorFilters(), L"natúr"), true);
    controller->SelectVariation(VariationNamed(L"V30b"));
    view.Take();

    controller->SelectProduct(ProductNamed(L"P38"));
    // The reset of the filters is not reported by a call of its own; a view has to read them anew
    // on "product".
    EXPECT_EQ(view.Take(), (Calls{"product", "variation"}));
    EXPECT_EQ(controller->GetColorFilters().size(), 2u);
    EXPECT_EQ(controller->GetColorFilter(), controller->GetColorFilters().front());
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V38"));

    // Going back to P30 restores neither the colour nor V30b: the earlier choices are not
    // remembered.
    controller->SelectProduct(ProductNamed(L"P30"));
    EXPECT_EQ(controller->GetColorFilter()->GetName(), L"mind");
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30a"));
    EXPECT_EQ(Visible(), (Ids{L"V30a", L"V30b", L"V30c"}));
}

// Variations differ from the levels above them: selecting the current one again still sends a
// notification. Each variation that is not null sets the usage to its first one, or to none.
TEST_F(ApplicationControllerTest, AVariationAlwaysNotifiesAndBringsItsFirstUsage) {
    controller->SelectCategory(0);
    view.Take();
    controller->SelectVariation(controller->GetVariation());
    EXPECT_EQ(view.Take(), (Calls{"variation"}));

    controller->SelectVariation(VariationNamed(L"V30c"));
    EXPECT_EQ(UsageKind(), 1);
    controller->SelectVariation(VariationNamed(L"V30b"));
    EXPECT_EQ(UsageKind(), -1) << "a variation without usages selects none";
    // V30b is selected at this point, yet a usage of V30a is accepted: SelectUsage does not tie
    // the usage to the variation. Kind 1 differs from the -1 before, so the next check shows that
    // null left it alone.
    controller->SelectUsage(VariationNamed(L"V30a")->usages[1]);
    controller->SelectVariation(nullptr);
    EXPECT_EQ(UsageKind(), 1) << "an empty variation leaves the usage";
    // Four calls, three notifications: V30c, V30b and null.
    EXPECT_EQ(view.Take(), (Calls{"variation", "variation", "variation"}))
        << "choosing a usage sends nothing";
}

// Runs a cascade, a filter and an empty product with the view taken away; each of them notifies
// when a view is set. The fixture's view still exists and must have recorded nothing.
TEST_F(ApplicationControllerTest, WorksWithoutAView) {
    controller->SetView(nullptr);
    controller->SelectCategory(0);
    controller->SelectColorFilter(controller->GetColorFilters().back(), true);
    controller->SelectProduct(nullptr);
    EXPECT_TRUE(view.Take().empty());
    // Emptying the product clears what lies below it and leaves the family above.
    EXPECT_EQ(controller->GetProductFamily(), FamilyNamed(L"FB"));
}

// Indexes the dialog never passes, from two starting categories, so that an index that is
// wrongly taken for the selected category, or for another one, shows as a change.
TEST_F(ApplicationControllerTest, AnIndexOutsideTheCategoriesLeavesTheSelectionAsItWas) {
    // Two starts are needed because selecting the current category again changes nothing. An index
    // wrongly read as 0 would go unnoticed from category 0 but not from category 2.
    for (const std::int16_t start : {std::int16_t{0}, std::int16_t{2}}) {
        controller->SelectCategory(start);
        // These are copies, so they keep the old state for comparison whatever the controller does
        // afterwards.
        const auto type = controller->GetProductType();
        const auto family = controller->GetProductFamily();
        const auto product = controller->GetProduct();
        const auto variation = controller->GetVariation();
        const auto usage = controller->GetUsage();
        const auto colorFilter = controller->GetColorFilter();
        const auto layoutFilter = controller->GetLayoutFilter();
        const auto colorFilters = controller->GetColorFilters();
        const auto layoutFilters = controller->GetLayoutFilters();
        view.Take();
        // Chosen to expose wrong arithmetic. 6 is the first index past the end; 6, 12 and -6 would
        // become 0 and 8 would become 2 by a remainder of six; 256 and -32768 have a low byte of 0
        // and would become 0 if cut to eight bits. The limits of the type are there as well.
        for (const std::int16_t index :
             {std::int16_t{-1}, std::int16_t{6}, std::int16_t{7}, std::int16_t{8}, std::int16_t{12},
              std::int16_t{-6}, std::int16_t{256}, std::int16_t{32767}, std::int16_t{-32768},
              std::int16_t{-32767}}) {
            controller->SelectCategory(index);
            // The start and the index go into each message, since the line alone does not tell
            // which round of the loops failed.
            EXPECT_TRUE(view.Take().empty()) << start << ", " << index;
            EXPECT_EQ(controller->GetProductType(), type) << start << ", " << index;
            EXPECT_EQ(controller->GetProductFamily(), family) << start << ", " << index;
            EXPECT_EQ(controller->GetProduct(), product) << start << ", " << index;
            EXPECT_EQ(controller->GetVariation(), variation) << start << ", " << index;
            EXPECT_EQ(controller->GetUsage(), usage) << start << ", " << index;
            EXPECT_EQ(controller->GetColorFilter(), colorFilter) << start << ", " << index;
            EXPECT_EQ(controller->GetLayoutFilter(), layoutFilter) << start << ", " << index;
            EXPECT_EQ(controller->GetColorFilters(), colorFilters) << start << ", " << index;
            EXPECT_EQ(controller->GetLayoutFilters(), layoutFilters) << start << ", " << index;
        }
    }
}

}  // namespace
}  // namespace bpm::testing
