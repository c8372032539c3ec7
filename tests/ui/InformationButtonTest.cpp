/*
 * Checks that the information button hands a product's web address to the shell, and that it is
 * disabled when there is no such address. Tests open the dialog on a small catalogue, pick a
 * product or category, click, and compare the shell requests recorded meanwhile.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dg/Automation.hpp"
#include "platform/shell/ShellRequests.hpp"
#include "resources/ResourceIds.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;
using platform::shell::Request;

class InformationButtonTest : public SmallCatalogueTest {
protected:
    InformationButtonTest() {
        // The recorded requests outlive a test, so those of an earlier one must go before this one
        // counts its own.
        platform::shell::ClearRequests();
        OpenDialog();
    }
    // A hook that refers to a local variable of the test body must not stay set for the next
    // dialog.
    ~InformationButtonTest() override { automation::SetModalHook({}); }
};

TEST_F(InformationButtonTest, AWebAddressIsOpenedByTheShellAndTheDialogStays) {
    bool stillOpen = false;
    automation::SetModalHook([&stillOpen](DG::ModalDialog& shown) {
        automation::Click(shown, items::InformationButton);
        // Still open: the cancel button can close it.
        automation::Click(shown, items::CancelButton);
        // Reached only if neither click threw.
        stillOpen = true;
    });
    dialog->Invoke();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(platform::shell::Requests(),
              (std::vector<Request>{{"open", "https://brenk.example/p30"}}));

    // The scheme in capitals is the same scheme.
    automation::Click(*dialog, items::CategoryButton(2));
    automation::Click(*dialog, items::InformationButton);
    EXPECT_EQ(platform::shell::Requests().back(), (Request{"open", "HTTP://brenk.example/hf"}));
}

// A button that did nothing visible when clicked would look broken: it is disabled instead.
TEST_F(InformationButtonTest, AnAddressThatIsNoWebPageDisablesTheButton) {
    // Entries count from 1, so this is the third product of the list.
    automation::Pick(*dialog, items::ProductList, 3);
    EXPECT_FALSE(Item(items::InformationButton).enabled);
    EXPECT_THROW(automation::Click(*dialog, items::InformationButton), automation::Error);
    EXPECT_TRUE(platform::shell::Requests().empty());
}

TEST_F(InformationButtonTest, WithoutWebsiteTheButtonIsDisabled) {
    automation::Pick(*dialog, items::ProductList, 2);
    EXPECT_FALSE(Item(items::InformationButton).enabled);
    EXPECT_THROW(automation::Click(*dialog, items::InformationButton), automation::Error);
    EXPECT_TRUE(platform::shell::Requests().empty());
}

}  // namespace
}  // namespace bpm::testing
