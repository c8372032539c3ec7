/*
 * Checks that the open dialog shows the controller's current selection down the whole cascade:
 * category, family, product, layout and colour filters, variation, usage, and the buttons that
 * depend on them. Tests pick or click through the automation layer, or call the controller
 * directly, and then compare the items with what the controller holds. A choice at one level
 * refills the levels below it; where a level has nothing to offer, those below are emptied and
 * Create is disabled. Entry numbers and selections count from 1, and a selection of 0 means none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/ProductType.hpp"
#include "controller/VariatonFilter.hpp"
#include "platform/dg/Automation.hpp"
#include "resources/ResourceIds.hpp"
#include "support/TextConversion.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using EntryStates = std::vector<automation::EntryState>;

class MainDialogFillTest : public SmallCatalogueTest {
protected:
    // The texts of the controller's filters, in its order.
    static std::vector<std::string> Names(
        const std::vector<std::shared_ptr<brenk::VariatonFilter>>& filters) {
        // The order is kept, so a comparison with a pop-up's entries also checks that each entry
        // stands at the place of its filter.
        std::vector<std::string> names;
        for (const auto& filter : filters) {
            names.push_back(valkor::ToUtf8(filter->GetName()));
        }
        return names;
    }
};

TEST_F(MainDialogFillTest, OpeningFillsTheWholeCascadeOfTheFirstCategory) {
    OpenDialog();

    const automation::ItemState families = Item(items::FamilyPopUp);
    // The flag beside a text says whether the entry has a picture, not whether an icon is named
    // for it.
    EXPECT_EQ(families.entries,
              (EntryStates{{"Falazóblokkok", true}, {"Homlokzati téglák", false}}));
    EXPECT_EQ(families.selected, 1);
    const automation::ItemState products = Item(items::ProductList);
    EXPECT_EQ(products.entries,
              (EntryStates{{"Blokk 30", true}, {"Blokk 38", false}, {"Blokk 44", false}}));
    // The controller's product and variation are the highlighted ones: what Create makes.
    EXPECT_EQ(products.selected, 1);

    for (const short popUp : {items::LayoutPopUp, items::ColorPopUp}) {
        const automation::ItemState filters = Item(popUp);
        EXPECT_TRUE(filters.enabled);
        EXPECT_EQ(filters.selected, 1);
        // Three entries are the neutral one and the two values that occur among the product's
        // variations.
        EXPECT_EQ(filters.entries.size(), 3u);
    }
    // The order is compared with the controller's and the content as a set, so the tests do not
    // fix in which order the values come.
    EXPECT_EQ(EntryTexts(items::LayoutPopUp), Names(controller->GetLayoutFilters()));
    EXPECT_THAT(EntryTexts(items::LayoutPopUp),
                UnorderedElementsAre("mind", "futósoros", "kereszt"));
    EXPECT_EQ(EntryTexts(items::ColorPopUp), Names(controller->GetColorFilters()));
    EXPECT_THAT(EntryTexts(items::ColorPopUp), UnorderedElementsAre("mind", "vörös", "natúr"));

    // Tiles name their colour and laying pattern under the icon.
    EXPECT_EQ(Item(items::VariationList).entries,
              (EntryStates{{"30 vörös futósoros", true, "vörös\nfutósoros"},
                           {"30 natúr futósoros", true, "natúr\nfutósoros"},
                           {"30 vörös kereszt", true, "vörös\nkereszt"}}));
    EXPECT_EQ(Item(items::VariationList).selected, 1);
    EXPECT_EQ(Item(items::UsagePopUp).entries, (EntryStates{{"ArchiCAD Fal eszközként", true},
                                                            {"ArchiCAD Födém eszközként", true}}));

    const automation::ItemState vector = Item(items::VectorSymbolRadio);
    const automation::ItemState second = Item(items::SecondSymbolRadio);
    EXPECT_TRUE(vector.visible && vector.checked);
    EXPECT_TRUE(second.visible);
    EXPECT_FALSE(second.checked);
    EXPECT_EQ(second.text, " Bittérképes 2D szimbólum");
    EXPECT_TRUE(Item(items::InformationButton).enabled);
    EXPECT_TRUE(Item(items::CreateButton).enabled);

    // Missing icons leave their entries without one and are named once each.
    const std::string icons = (data / "Icons").string();
    EXPECT_THAT(errors.Text(), HasSubstr("NOT FOUND: " + icons + "/nincs.png\n"));
    EXPECT_THAT(errors.Text(), HasSubstr("NOT FOUND: " + icons + "/p38.png\n"));
}

TEST_F(MainDialogFillTest, TheSymbolChoicesFollowTheVariationsSwitches) {
    OpenDialog();
    struct Case {
        short entry;
        const char* variation;
        bool shown;
        const char* secondLabel;
        std::vector<std::string> usages;
    };
    // The order matters: entry 1 is reached once from a variation that shows the symbol pair and
    // once from one that hides it, and both ways must end alike.
    const Case cases[] = {
        {3, "30 vörös kereszt", true, " Üres 2D szimbólum", {"ArchiCAD Födém eszközként"}},
        {1,
         "30 vörös futósoros",
         true,
         " Bittérképes 2D szimbólum",
         {"ArchiCAD Fal eszközként", "ArchiCAD Födém eszközként"}},
        {2, "30 natúr futósoros", false, " Bittérképes 2D szimbólum", {}},
        {1,
         "30 vörös futósoros",
         true,
         " Bittérképes 2D szimbólum",
         {"ArchiCAD Fal eszközként", "ArchiCAD Födém eszközként"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variation);
        // The second choice is picked first: showing the pair picks the vector symbol again.
        if (Item(items::SecondSymbolRadio).visible) {
            // After 30 natúr futósoros the pair is hidden, so the last round goes without this
            // click.
            automation::Click(*dialog, items::SecondSymbolRadio);
        }
        automation::Pick(*dialog, items::VariationList, c.entry);
        EXPECT_EQ(valkor::ToUtf8(controller->GetVariation()->name), c.variation);
        const automation::ItemState vector = Item(items::VectorSymbolRadio);
        const automation::ItemState second = Item(items::SecondSymbolRadio);
        EXPECT_EQ(vector.visible, c.shown);
        EXPECT_EQ(second.visible, c.shown);
        // The label is compared even while the pair is hidden.
        EXPECT_EQ(second.text, c.secondLabel);
        if (c.shown) {
            EXPECT_TRUE(vector.checked);
            EXPECT_FALSE(second.checked);
        }
        EXPECT_EQ(EntryTexts(items::UsagePopUp), c.usages);
        EXPECT_EQ(Item(items::VariationList).selected, c.entry);
        // A variation without usages gives nothing to create.
        EXPECT_EQ(Item(items::CreateButton).enabled, !c.usages.empty());
        EXPECT_EQ(Item(items::UsagePopUp).enabled, !c.usages.empty());
    }
}

TEST_F(MainDialogFillTest, AProductOfOneColourAndLayoutOffersThemBesideTheNeutralEntry) {
    OpenDialog();
    automation::Pick(*dialog, items::ProductList, 2);

    // One value still gives two entries, as the neutral one is added. The pop-ups stay enabled
    // although both entries lead to the same single variation.
    EXPECT_EQ(EntryTexts(items::LayoutPopUp), (std::vector<std::string>{"mind", "kereszt"}));
    EXPECT_EQ(EntryTexts(items::ColorPopUp), (std::vector<std::string>{"mind", "natúr"}));
    EXPECT_TRUE(Item(items::LayoutPopUp).enabled);
    EXPECT_TRUE(Item(items::ColorPopUp).enabled);
    EXPECT_THAT(EntryTexts(items::VariationList), ElementsAre("38 natúr"));
    EXPECT_FALSE(Item(items::InformationButton).enabled);

    // Coming back to the first product checks that nothing of the shorter lists stays behind.
    automation::Pick(*dialog, items::ProductList, 1);
    EXPECT_EQ(Item(items::ColorPopUp).entries.size(), 3u);
    EXPECT_TRUE(Item(items::InformationButton).enabled);
}

TEST_F(MainDialogFillTest, AFilterThatHidesTheVariationSelectsTheFirstOneItShows) {
    OpenDialog();
    const std::vector<std::string> layouts = EntryTexts(items::LayoutPopUp);
    // The difference is an offset from 0 while entries count from 1, hence the + 1 at each pick:
    // kereszt as third entry has the offset 2.
    const auto kereszt = std::find(layouts.begin(), layouts.end(), "kereszt") - layouts.begin();

    automation::Pick(*dialog, items::LayoutPopUp, static_cast<short>(kereszt + 1));
    EXPECT_THAT(EntryTexts(items::VariationList), ElementsAre("30 vörös kereszt"));
    // The variation selected so far, 30 vörös futósoros, is filtered out, and the controller moves
    // on to one that is left instead of keeping a hidden selection.
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30c"));
    EXPECT_EQ(Item(items::VariationList).selected, 1);
    EXPECT_THAT(EntryTexts(items::UsagePopUp), ElementsAre("ArchiCAD Födém eszközként"));
    EXPECT_EQ(Item(items::SecondSymbolRadio).text, " Üres 2D szimbólum");
    EXPECT_EQ(Item(items::LayoutPopUp).selected, kereszt + 1);

    // The neutral entry shows V30c again, still selected where it now stands.
    automation::Pick(*dialog, items::LayoutPopUp, 1);
    EXPECT_EQ(EntryTexts(items::VariationList).size(), 3u);
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30c"));
    EXPECT_EQ(Item(items::VariationList).selected, 3);

    // Filters that leave nothing: nothing selected, nothing to create.
    const std::vector<std::string> colors = EntryTexts(items::ColorPopUp);
    // This position is used after the layout has changed, which relies on the colour list keeping
    // its entries and their order when a layout is picked.
    const auto natur = std::find(colors.begin(), colors.end(), "natúr") - colors.begin();
    automation::Pick(*dialog, items::LayoutPopUp, static_cast<short>(kereszt + 1));
    automation::Pick(*dialog, items::ColorPopUp, static_cast<short>(natur + 1));
    // The one kereszt variation is vörös, so kereszt together with natúr matches none of the
    // three.
    EXPECT_TRUE(EntryTexts(items::VariationList).empty());
    EXPECT_EQ(controller->GetVariation(), nullptr);
    EXPECT_FALSE(Item(items::CreateButton).enabled);
    EXPECT_TRUE(EntryTexts(items::UsagePopUp).empty());
    EXPECT_FALSE(Item(items::VectorSymbolRadio).visible);
}

TEST_F(MainDialogFillTest, ACategoryWithoutFamiliesEmptiesEverythingBelowIt) {
    OpenDialog();

    automation::Click(*dialog, items::CategoryButton(1));
    // Category buttons count from 0, so this is the second category.
    EXPECT_EQ(controller->GetProductType()->id, L"kemeny");
    EXPECT_TRUE(Item(items::FamilyPopUp).entries.empty());
    EXPECT_TRUE(EntryTexts(items::ProductList).empty());
    EXPECT_TRUE(EntryTexts(items::VariationList).empty());
    EXPECT_TRUE(EntryTexts(items::UsagePopUp).empty());
    EXPECT_FALSE(Item(items::CreateButton).enabled);
    EXPECT_FALSE(Item(items::InformationButton).enabled);
    EXPECT_FALSE(Item(items::VectorSymbolRadio).visible);
    EXPECT_EQ(controller->GetProduct(), nullptr);

    // A filled category after the empty one shows that the dialog recovers from the cleared state.
    // The symbol pair stays hidden here although there is something to create.
    automation::Click(*dialog, items::CategoryButton(2));
    EXPECT_THAT(EntryTexts(items::FamilyPopUp), ElementsAre("Hódfarkú cserepek"));
    EXPECT_THAT(EntryTexts(items::ProductList), ElementsAre("Hódfarkú"));
    EXPECT_THAT(EntryTexts(items::VariationList), ElementsAre("Hódfarkú"));
    EXPECT_THAT(EntryTexts(items::UsagePopUp), ElementsAre("ArchiCAD Tárgy eszközként"));
    EXPECT_FALSE(Item(items::VectorSymbolRadio).visible);
    EXPECT_TRUE(Item(items::CreateButton).enabled);
}

TEST_F(MainDialogFillTest, NoProductEmptiesAndDisablesEverythingBelowIt) {
    OpenDialog();
    // A product of no variations is never listed (no variation ties it to a family), so take
    // the controller's own way there: an empty product, whose filter lists hold the neutral
    // entry alone.
    controller->SelectProduct(nullptr);
    // Without a product the pop-ups are emptied entirely: a neutral entry with nothing beside it
    // is not shown, and the item is disabled.
    for (const short popUp : {items::LayoutPopUp, items::ColorPopUp}) {
        const automation::ItemState filters = Item(popUp);
        EXPECT_FALSE(filters.enabled);
        EXPECT_TRUE(filters.entries.empty());
    }
    EXPECT_TRUE(Item(items::VariationList).entries.empty());
    EXPECT_EQ(Item(items::ProductList).selected, 0);
    EXPECT_FALSE(Item(items::CreateButton).enabled);
    EXPECT_FALSE(Item(items::InformationButton).enabled);
    EXPECT_TRUE(EntryTexts(items::UsagePopUp).empty());
    EXPECT_FALSE(Item(items::UsagePopUp).enabled);
    EXPECT_FALSE(Item(items::VectorSymbolRadio).visible);
}

TEST_F(MainDialogFillTest, ARestoredProductIsHighlighted) {
    OpenDialog();
    automation::Pick(*dialog, items::ProductList, 3);
    {
        // Anything printed while saving is caught for the length of this block, so it stays out of
        // the test's own output.
        const CapturedStream console(std::cout);
        controller->SaveSelection();
    }

    // The dialog opened anew starts at the first product: the saved selection takes effect with
    // RestoreSelection, not with opening.
    OpenDialog();
    EXPECT_EQ(Item(items::ProductList).selected, 1);
    {
        const CapturedStream console(std::cout);
        controller->RestoreSelection();
    }
    EXPECT_EQ(controller->GetProduct()->id, L"P44");
    EXPECT_EQ(Item(items::ProductList).selected, 3);
    // The product is current and highlighted already, so selecting it once more must change
    // nothing.
    dialog->SelectCurrentProduct();
    EXPECT_EQ(Item(items::ProductList).selected, 3);
    // The levels below must follow the restored product as well, not just the highlight.
    EXPECT_EQ(EntryTexts(items::VariationList), std::vector<std::string>{"44 vörös"});
    EXPECT_EQ(Item(items::VariationList).selected, 1);
}

// The refill of the restored type shows its first family; the restored second family must be
// the one the pop-up names, or picking it would change nothing.
TEST_F(MainDialogFillTest, ARestoredFamilyIsTheOneThePopUpShows) {
    OpenDialog();
    automation::Pick(*dialog, items::FamilyPopUp, 2);
    {
        const CapturedStream console(std::cout);
        controller->SaveSelection();
    }

    OpenDialog();
    {
        const CapturedStream console(std::cout);
        controller->RestoreSelection();
    }
    EXPECT_EQ(controller->GetProductFamily()->id, L"HT");
    EXPECT_EQ(Item(items::FamilyPopUp).selected, 2);
    dialog->SelectCurrentProduct();
    EXPECT_EQ(Item(items::FamilyPopUp).selected, 2);
    // The restored family brings its own products with it: the list now holds the single product
    // of HT, where the first family has three.
    EXPECT_EQ(Item(items::ProductList).selected, 1);
    EXPECT_EQ(EntryTexts(items::ProductList), std::vector<std::string>{"Homlokzati tégla"});
}

}  // namespace
}  // namespace bpm::testing
