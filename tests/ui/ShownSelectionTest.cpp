// What the dialog shows is what Create makes: the lists always highlight the controller's
// selection, and what cannot be created cannot be confirmed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/VariationUsage.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "resources/ResourceIds.hpp"
#include "support/TextConversion.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;
using ::testing::ElementsAre;

// Replaces every `from` in the catalogue's product file with `to`.
void EditProducts(const std::filesystem::path& folder, const std::string& from,
                  const std::string& to) {
    const std::filesystem::path file = folder / "Brenk_product_DB_Current.xml";
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_NE(text.find(from), std::string::npos) << from;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    std::ofstream(file, std::ios::binary) << text;
}

class ShownSelectionTest : public SmallCatalogueTest {
protected:
    // The payload of the highlighted variation tile, through what the dialog shows.
    std::string HighlightedVariation() const {
        const automation::ItemState list = Item(items::VariationList);
        if (list.selected < 1) {
            return "";
        }
        return list.entries.at(static_cast<std::size_t>(list.selected) - 1).text;
    }

    std::string ControllerVariation() const {
        const auto variation = controller->GetVariation();
        return variation ? valkor::ToUtf8(variation->name) : "";
    }
};

TEST_F(ShownSelectionTest, EveryRefillHighlightsTheControllersProductAndVariation) {
    OpenDialog();
    const auto expectShown = [&](const char* after) {
        SCOPED_TRACE(after);
        const automation::ItemState products = Item(items::ProductList);
        ASSERT_GT(products.selected, 0);
        EXPECT_EQ(products.entries.at(static_cast<std::size_t>(products.selected) - 1).text,
                  valkor::ToUtf8(controller->GetProduct()->name));
        EXPECT_EQ(HighlightedVariation(), ControllerVariation());
        EXPECT_TRUE(Item(items::CreateButton).enabled);
    };
    expectShown("opening");
    automation::Click(*dialog, items::CategoryButton(2));
    expectShown("a category");
    automation::Click(*dialog, items::CategoryButton(0));
    automation::Pick(*dialog, items::FamilyPopUp, 2);
    expectShown("a family");
    automation::Pick(*dialog, items::FamilyPopUp, 1);
    automation::Pick(*dialog, items::ProductList, 3);
    expectShown("a product");
    automation::Pick(*dialog, items::ProductList, 1);
    automation::Pick(*dialog, items::VariationList, 3);
    automation::Pick(*dialog, items::LayoutPopUp, 1);
    expectShown("a filter that keeps the variation");
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30c"));
}

// Clicking the tile that is highlighted already is no change: the usage and the 2D symbol the
// architect chose stay.
TEST_F(ShownSelectionTest, ClickingTheHighlightedTileKeepsTheUsageAndTheSymbol) {
    OpenDialog();
    automation::Pick(*dialog, items::UsagePopUp, 2);
    automation::Click(*dialog, items::SecondSymbolRadio);
    automation::Pick(*dialog, items::VariationList, 1);
    EXPECT_EQ(Item(items::UsagePopUp).selected, 2);
    EXPECT_EQ(controller->GetUsage(), VariationNamed(L"V30a")->usages.at(1));
    EXPECT_TRUE(Item(items::SecondSymbolRadio).checked);
}

// Without any pick, Create makes the highlighted first variation of the first product.
TEST_F(ShownSelectionTest, CreateAtOnceMakesTheHighlightedVariation) {
    OpenDialog();
    ASSERT_EQ(HighlightedVariation(), "30 vörös futósoros");
    automation::SetModalHook(
        [](DG::ModalDialog& shown) { automation::Click(shown, items::CreateButton); });
    dialog->Invoke();
    automation::SetModalHook({});
    EXPECT_EQ(platform::ProjectToJson(host.Project()),
              ControllerProject(data.Path(), {L"P30", L"V30a", 0}, true, false));
}

TEST_F(ShownSelectionTest, TheCurrentCategorysButtonShowsPressed) {
    const auto checked = [this] {
        std::vector<int> pressed;
        for (int index = 0; index < 6; ++index) {
            if (Item(items::CategoryButton(index)).checked) {
                pressed.push_back(index);
            }
        }
        return pressed;
    };
    OpenDialog();
    EXPECT_EQ(checked(), std::vector<int>{0});
    automation::Click(*dialog, items::CategoryButton(2));
    EXPECT_EQ(checked(), std::vector<int>{2});
    // A category without families is current all the same.
    automation::Click(*dialog, items::CategoryButton(1));
    EXPECT_EQ(checked(), std::vector<int>{1});
    // A type the catalogue lacks changes nothing, the button included.
    automation::Click(*dialog, items::CategoryButton(5));
    EXPECT_EQ(checked(), std::vector<int>{1});
}

TEST_F(ShownSelectionTest, WithoutAFirstCategoryNothingIsShownOrCreatable) {
    EditProducts(data.Path(), "\"magasep\"", "\"regi\"");
    OpenDialog();
    EXPECT_EQ(controller->GetVariation(), nullptr);
    EXPECT_FALSE(Item(items::CreateButton).enabled);
    EXPECT_FALSE(Item(items::InformationButton).enabled);
    EXPECT_FALSE(Item(items::VectorSymbolRadio).visible);
    EXPECT_FALSE(Item(items::SecondSymbolRadio).visible);
    for (const short popUp : {items::LayoutPopUp, items::ColorPopUp, items::UsagePopUp}) {
        EXPECT_FALSE(Item(popUp).enabled) << popUp;
        EXPECT_TRUE(Item(popUp).entries.empty()) << popUp;
    }
    EXPECT_TRUE(Item(items::ProductList).entries.empty());
    EXPECT_TRUE(Item(items::VariationList).entries.empty());
    for (int index = 0; index < 6; ++index) {
        EXPECT_FALSE(Item(items::CategoryButton(index)).checked) << index;
    }
}

// A family with neither name nor icon used to be left out of the pop-up while its products
// filled the list; it shows its identifier instead.
TEST_F(ShownSelectionTest, AFamilyWithoutNameOrIconIsListedByItsIdentifier) {
    EditProducts(data.Path(), "displayName=\"Falazóblokkok\" icon=\"fb.png\"",
                 "displayName=\"\" icon=\"\"");
    OpenDialog();
    EXPECT_THAT(EntryTexts(items::FamilyPopUp), ElementsAre("FB", "Homlokzati téglák"));
    EXPECT_EQ(Item(items::FamilyPopUp).selected, 1);
    EXPECT_EQ(controller->GetProductFamily()->id, L"FB");
    EXPECT_EQ(Item(items::ProductList).selected, 1);
}

}  // namespace
}  // namespace bpm::testing
