/*
 * Plays one whole user session on the sample catalogue, from choosing a category to pressing
 * Create, and compares the resulting project with one made by driving the controller directly. The
 * session runs inside the modal hook while the dialog is shown. Its end state is read from the
 * controller and from the host's project.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "resources/ResourceIds.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;

// The entry (from 1) of the item that shows the text, as a user finds it; 0 when none does.
short EntryShowing(const DG::ModalDialog& dialog, short item, const std::string& text) {
    const auto entries =
        automation::Describe(dialog).items.at(static_cast<std::size_t>(item) - 1).entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text == text) {
            return static_cast<short>(i + 1);
        }
    }
    // Fails the test without stopping it, so the caller goes on with 0, which is no entry.
    ADD_FAILURE() << "item " << item << " shows no entry " << text;
    return 0;
}

using PickAndCreateTest = SampleCatalogueTest;

TEST_F(PickAndCreateTest, AUsersWholeSessionCreatesWhatTheControllerWould) {
    OpenDialog();
    // The order matters: choosing a category or product refills the lists below it. The texts are
    // therefore looked up right before each pick, not once at the start.
    automation::SetModalHook([](DG::ModalDialog& shown) {
        automation::Click(shown, items::CategoryButton(3));
        automation::Pick(shown, items::ProductList, 2);
        automation::Pick(shown, items::ColorPopUp,
                         EntryShowing(shown, items::ColorPopUp, "homokszín"));
        automation::Pick(shown, items::VariationList, 2);
        automation::Pick(shown, items::UsagePopUp,
                         EntryShowing(shown, items::UsagePopUp, "ArchiCAD Kitöltés eszközként"));
        automation::Click(shown, items::SecondSymbolRadio);
        automation::Click(shown, items::CreateButton);
    });
    dialog->Invoke();
    // Cleared before the assertions, since a failing ASSERT leaves the test at once and the hook
    // would stay set.
    automation::SetModalHook({});

    ASSERT_EQ(controller->GetVariation()->id, L"TB-TK-8-005");
    ASSERT_EQ(controller->GetUsage()->GetIndex(), 3);
    const nlohmann::ordered_json project = platform::ProjectToJson(host.Project());
    EXPECT_EQ(project["toolbox"], "fill");
    EXPECT_FALSE(project["attributes"]["fills"].empty());
    // The reference project is built from the same product, variation and usage index 3 that were
    // checked above.
    EXPECT_EQ(project,
              ControllerProject(SampleFolder(), {L"TB-TK-8", L"TB-TK-8-005", 3}, false, true));
    // Line breaks alone are accepted; any other character in the error text fails the test and is
    // printed.
    EXPECT_EQ(controller->ErrorText().find_first_not_of('\n'), std::string::npos)
        << controller->ErrorText();
}

}  // namespace
}  // namespace bpm::testing
