#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "catalogue/ProductType.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/VariatonFilter.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "resources/ResourceIds.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;
using ::testing::HasSubstr;

class UserActionTest : public SmallCatalogueTest {
protected:
    // googletest builds a new fixture for each test, so picks made in one test do not reach the
    // dialog of the next.
    UserActionTest() { OpenDialog(); }
};

TEST_F(UserActionTest, EachPickSelectsItsEntrysPayloadInTheController) {
    // Pick counts entries from 1, the containers from 0: the colour entry picked as 3 below is
    // compared with at(2).
    automation::Pick(*dialog, items::ProductList, 3);
    EXPECT_EQ(controller->GetProduct(), ProductNamed(L"P44"));
    automation::Pick(*dialog, items::ProductList, 1);
    EXPECT_EQ(controller->GetProduct(), ProductNamed(L"P30"));

    // The filters are the controller's own objects, in the pop-ups' order.
    automation::Pick(*dialog, items::ColorPopUp, 3);
    EXPECT_EQ(controller->GetColorFilter(), controller->GetColorFilters().at(2));
    // The colour goes back to its first entry before the layout is tried, and the layout likewise
    // before the variation list is used, so no earlier filter pick decides which variation stands
    // third.
    automation::Pick(*dialog, items::ColorPopUp, 1);
    automation::Pick(*dialog, items::LayoutPopUp, 2);
    EXPECT_EQ(controller->GetLayoutFilter(), controller->GetLayoutFilters().at(1));
    automation::Pick(*dialog, items::LayoutPopUp, 1);

    automation::Pick(*dialog, items::VariationList, 3);
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30c"));
    automation::Pick(*dialog, items::VariationList, 1);
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"V30a"));
    // Picking a variation also sets a usage, the one with index 0. The pop-up's entry 2 is
    // therefore usages.at(1).
    EXPECT_EQ(controller->GetUsage()->GetIndex(), 0);
    automation::Pick(*dialog, items::UsagePopUp, 2);
    EXPECT_EQ(controller->GetUsage(), VariationNamed(L"V30a")->usages.at(1));

    // One pick moves three selections: product and variation must follow the family without picks
    // of their own.
    automation::Pick(*dialog, items::FamilyPopUp, 2);
    EXPECT_EQ(controller->GetProductFamily()->id, L"HT");
    EXPECT_EQ(controller->GetProduct(), ProductNamed(L"HT1"));
    EXPECT_EQ(controller->GetVariation(), VariationNamed(L"VHT"));
}

TEST_F(UserActionTest, CancelClosesTheDialogAndCreatesNothing) {
    // The hook has to be in place before Invoke, since the click must come while the dialog is
    // shown.
    automation::SetModalHook(
        [](DG::ModalDialog& shown) { automation::Click(shown, items::CancelButton); });
    dialog->Invoke();
    automation::SetModalHook({});
    EXPECT_EQ(automation::CurrentModalDialog(), nullptr);
    EXPECT_TRUE(host.Project().requests.empty());
    // The same field holds "slab" after a creation, so null here shows that nothing was recorded.
    EXPECT_EQ(platform::ProjectToJson(host.Project())["toolbox"], nullptr);
}

// One row of the table: positions to pick, counted from 1, and the ids and states they must lead
// to. Product 2 with variation 1, for example, must give P38 and V38.
struct CreateCase {
    const char* name;
    short product;
    short variation;
    short usage;
    bool clickSecond;  // the second symbol choice instead of the vector symbol
    // What the controller is told, by the choices' states.
    const wchar_t* productId;
    const wchar_t* variationId;
    // Both flags may be false, as in NoChoice, but no row sets both.
    bool vectorChosen;
    bool bitmapChosen;
};

class CreateChoiceTest : public UserActionTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(CreateChoiceTest, CreateClosesTheDialogAndCreatesWithTheVisibleChoice) {
    const CreateCase& c = GetParam();
    automation::SetModalHook([&c](DG::ModalDialog& shown) {
        // The product comes first because a variation's position counts within the picked product:
        // position 1 is V30a under P30 but V38 under P38.
        automation::Pick(shown, items::ProductList, c.product);
        automation::Pick(shown, items::VariationList, c.variation);
        automation::Pick(shown, items::UsagePopUp, c.usage);
        if (c.clickSecond) {
            automation::Click(shown, items::SecondSymbolRadio);
        }
        automation::Click(shown, items::CreateButton);
        // Closed by the click: no window is left to close.
        EXPECT_THROW(automation::CloseWindow(shown), automation::Error);
    });
    dialog->Invoke();
    // The hook holds a reference to the local c, so it is removed before the test body ends.
    automation::SetModalHook({});

    // Every choice is the slab's, whose defaults differ by the 2D symbol.
    EXPECT_EQ(platform::ProjectToJson(host.Project()),
              ControllerProject(data.Path(), {c.productId, c.variationId, 1}, c.vectorChosen,
                                c.bitmapChosen));
    EXPECT_EQ(platform::ProjectToJson(host.Project())["toolbox"], "slab");
}

// The last argument turns each row's name into the test's suffix; googletest needs these to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Choices, CreateChoiceTest,
    ::testing::Values(
        CreateCase{"VectorSymbol", 1, 1, 2, false, L"P30", L"V30a", true, false},
        CreateCase{"BitmapSymbol", 1, 1, 2, true, L"P30", L"V30a", false, true},
        CreateCase{"EmptySymbol", 1, 3, 1, true, L"P30", L"V30c", false, true},
        // The vector symbol stays checked when the pair is hidden; hidden, it is no choice.
        CreateCase{"NoChoice", 2, 1, 1, false, L"P38", L"V38", false, false}),
    [](const ::testing::TestParamInfo<CreateCase>& info) { return std::string(info.param.name); });

TEST_F(UserActionTest, TheCategoryButtonsSelectTheirTypesInButtonOrder) {
    // Every click changes the type, so each one runs.
    const std::array<std::pair<int, const wchar_t*>, 4> clicks = {
        {{2, L"tetorendszer"}, {0, L"magasep"}, {3, L"terburk"}, {1, L"kemeny"}}};
    for (const auto& [index, type] : clicks) {
        // CategoryButton counts from 0, unlike the positions given to Pick.
        automation::Click(*dialog, items::CategoryButton(index));
        EXPECT_EQ(controller->GetProductType()->id, type);
    }
    // Categories the catalogue lacks change nothing.
    automation::Click(*dialog, items::CategoryButton(4));
    automation::Click(*dialog, items::CategoryButton(5));
    // Still the type of button 1, the last one clicked in the loop.
    EXPECT_EQ(controller->GetProductType()->id, L"kemeny");
}

// The run sequence destroys the dialog first; the controller may still be driven afterwards and
// must not call the dialog back. The dialog lives in storage of the test's own, wiped once it
// is destroyed, so that a notification that still reaches it fails at once instead of reading
// a freed object that happens to look intact.
TEST_F(SmallCatalogueTest, AControllerThatOutlivesItsDialogNotifiesNothing) {
    controller = std::make_unique<brenk::ApplicationController>();
    struct alignas(brenk::MainDialog) Storage {
        std::byte bytes[sizeof(brenk::MainDialog)];
    };
    const auto storage = std::make_unique<Storage>();
    auto* shown = new (storage->bytes) brenk::MainDialog(*controller);
    automation::Pick(*shown, items::ProductList, 3);
    ASSERT_EQ(controller->GetProduct(), ProductNamed(L"P44"));
    shown->~MainDialog();
    std::memset(storage->bytes, 0, sizeof storage->bytes);

    controller->SelectCategory(2);
    controller->SelectCategory(0);
    controller->SelectProduct(ProductNamed(L"P30"));
    controller->SelectColorFilter(controller->GetColorFilters().back(), true);
    controller->SelectLayoutFilter(controller->GetLayoutFilters().back(), true);
    controller->SelectVariation(VariationNamed(L"V30c"));
    controller->SelectProduct(nullptr);
    EXPECT_EQ(controller->GetProductType()->id, L"magasep");
    EXPECT_EQ(controller->GetProduct(), nullptr);
    EXPECT_EQ(controller->GetVariation(), nullptr);
}

}  // namespace
}  // namespace bpm::testing
