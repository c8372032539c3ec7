/*
 * Tests the dialog's pop-up, list view, buttons and captions on a bare panel. A control keeps a
 * payload for each entry it adds to its item, and a pick by entry number comes back as that
 * payload, so entries and payloads must stay equally many and in the same order. Icons come from a
 * cache that the controls of a test can share. The tests therefore look at both sides: what the
 * panel shows and what the control returns.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductVariation.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/dg/ModalDialog.hpp"
#include "resources/ResourceIds.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"
#include "ui/ButtonX.hpp"
#include "ui/IconCache.hpp"
#include "ui/ItemContent.hpp"
#include "ui/MainDialog.hpp"
#include "ui/OwnResources.hpp"
#include "ui/PopUpX.hpp"
#include "ui/SingleSelListViewX.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;
using valkor::ac::dgx::IconCache;
using valkor::ac::dgx::PopUpX;
using FamilyPopUp = PopUpX<std::shared_ptr<brenk::ProductFamily>>;

std::shared_ptr<brenk::ProductFamily> Family(const std::wstring& name, const std::string& icon) {
    auto family = std::make_shared<brenk::ProductFamily>();
    family->name = name;
    family->icon = icon;
    return family;
}

automation::ItemState ItemOf(const DG::ModalDialog& panel, short number) {
    // Item numbers start at 1 while the described items start at 0; at() throws for a number past
    // the end.
    return automation::Describe(panel).items.at(static_cast<std::size_t>(number) - 1);
}

// The controls on the add-on's own dialog, without the product-manager dialog around them.
class ListControlTest : public SmallCatalogueTest {
protected:
    ListControlTest()
        : panel(valkor::ac::dgx::OwnResourceModule(), brenk::resources::MainDialog),
          cache(data.Path().string()) {}

    // The controls put on this panel are locals of the tests, so they end before it does.
    DG::ModalDialog panel;
    IconCache cache;
};

TEST_F(ListControlTest, EntriesWithoutTextAndIconAreSkippedAndPayloadsStayAligned) {
    FamilyPopUp popUp(panel, items::FamilyPopUp, &cache);
    std::vector<std::shared_ptr<brenk::ProductFamily>> picked;
    popUp.SetSelectionCallback([&picked](const std::shared_ptr<brenk::ProductFamily>& family) {
        picked.push_back(family);
    });
    // No such icon file exists, so this entry ends up with neither text nor picture. The outcome
    // of loading counts, not whether an icon name is given.
    const auto nameless = Family(L"", "hianyzo.png");
    const auto falazo = Family(L"Falazóblokkok", "fb.png");
    const auto iconOnly = Family(L"", "hf.png");
    const auto textOnly = Family(L"Kémények", "");

    for (const auto& family : {nameless, falazo, iconOnly, textOnly}) {
        popUp.AddItem(family);
    }

    EXPECT_EQ(popUp.GetPayloads(),
              (std::vector<std::shared_ptr<brenk::ProductFamily>>{falazo, iconOnly, textOnly}));
    const automation::ItemState shown = ItemOf(panel, items::FamilyPopUp);
    EXPECT_EQ(shown.entries, (std::vector<automation::EntryState>{
                                 {"Falazóblokkok", true}, {"", true}, {"Kémények", false}}));
    EXPECT_NE(errors.Text().find("NOT FOUND: " + (data / "Icons" / "hianyzo.png").string()),
              std::string::npos);

    // Entry 3 is textOnly because the skipped family left no payload behind; with one kept for it,
    // the third payload would be iconOnly.
    automation::Pick(panel, items::FamilyPopUp, 3);
    automation::Pick(panel, items::FamilyPopUp, 1);
    EXPECT_EQ(picked, (std::vector<std::shared_ptr<brenk::ProductFamily>>{textOnly, falazo}));
    EXPECT_EQ(popUp.GetSelected(), falazo);
}

TEST_F(ListControlTest, ClearEmptiesEntriesAndPayloadsAndOnEmptyLeavesItEmpty) {
    FamilyPopUp popUp(panel, items::FamilyPopUp, &cache);
    popUp.Clear();
    EXPECT_EQ(popUp.GetItem().GetItemCount(), 0);
    EXPECT_TRUE(popUp.GetPayloads().empty());
    EXPECT_EQ(popUp.GetSelected(), nullptr);

    popUp.AddItem(Family(L"Falazóblokkok", "fb.png"));
    popUp.AddItem(Family(L"Kémények", ""));
    popUp.Clear();
    EXPECT_EQ(popUp.GetItem().GetItemCount(), 0);
    EXPECT_TRUE(popUp.GetPayloads().empty());
    EXPECT_EQ(popUp.GetSelected(), nullptr);
}

TEST_F(ListControlTest, PopUpIconsAreFittedToTheItemAndListIconsKeepTheirSize) {
    FamilyPopUp popUp(panel, items::FamilyPopUp, &cache);
    valkor::ac::dgx::SingleSelListViewX<std::shared_ptr<brenk::ProductFamily>> list(
        panel, items::ProductList, &cache);
    // The pop-up asks the cache for a box of its item's size, so these numbers must equal the box
    // used in the lookup below.
    ASSERT_EQ(popUp.GetItem().GetWidth(), 350);
    ASSERT_EQ(popUp.GetItem().GetHeight(), 46);

    popUp.AddItem(Family(L"Falazóblokkok", "fb.png"));
    list.AddItem(Family(L"Falazóblokkok", "fb.png"));
    // Both are in the cache by now: without the file, only the cache can answer.
    std::filesystem::remove(data / "Icons" / "fb.png");
    // 200 x 100 in a box of 350 x 46 shrinks by 0.46 to 92 x 46. A box not asked for before would
    // need the deleted file.
    const auto fitted = cache.GetContentIcon("fb.png", glm::dvec2(350, 46));
    const auto natural = cache.GetContentIcon("fb.png");
    ASSERT_TRUE(fitted && natural);
    EXPECT_EQ(fitted->GetIcon().GetWidth(), 92);
    EXPECT_EQ(fitted->GetIcon().GetHeight(), 46);
    EXPECT_EQ(natural->GetIcon().GetWidth(), 200);
    EXPECT_EQ(natural->GetIcon().GetHeight(), 100);
}

TEST_F(ListControlTest, WithoutCallbacksPicksAndClicksChangeNothing) {
    FamilyPopUp popUp(panel, items::FamilyPopUp, &cache);
    valkor::ac::dgx::ButtonX button(panel, items::CreateButton, nullptr);
    popUp.AddItem(Family(L"Falazóblokkok", ""));
    popUp.AddItem(Family(L"Kémények", ""));

    automation::Pick(panel, items::FamilyPopUp, 2);
    automation::Click(panel, items::CreateButton);
    // The item keeps the pick even though no callback is told of it.
    EXPECT_EQ(ItemOf(panel, items::FamilyPopUp).selected, 2);

    // A callback set later replaces none and is called from then on.
    int clicks = 0;
    button.SetClickCallback([&clicks] { ++clicks; });
    automation::Click(panel, items::CreateButton);
    // An empty callback takes the old one away, so of the three clicks only the middle one counts.
    button.SetClickCallback({});
    automation::Click(panel, items::CreateButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListControlTest, ButtonsTakeTheirTextAndTheListViewStartsWithoutSelection) {
    valkor::ac::dgx::ButtonX button(panel, items::InformationButton, nullptr);
    button.SetText(GS::UniString("Weboldal"));
    EXPECT_EQ(ItemOf(panel, items::InformationButton).text, "Weboldal");

    valkor::ac::dgx::SingleSelListViewX<std::shared_ptr<brenk::ProductFamily>> list(
        panel, items::ProductList, &cache);
    list.AddItem(Family(L"Falazóblokkok", ""));
    // Filling the list does not select an entry by itself.
    EXPECT_EQ(list.GetSelected(), nullptr);
}

// The dialog manager's entry limit: a fill past it keeps entries and payloads in step and says
// once, at its end, how many it left out.
TEST_F(ListControlTest, PastTheEntryLimitAFillLeavesOutEntryAndPayloadAndSaysHowMany) {
    constexpr std::size_t more = 5;
    const auto family = Family(L"Falazóblokkok", "");
    const auto last = Family(L"Utolsó", "");
    const std::string line =
        "LIST FULL: item 13 holds at most 32767 entries; 5 more were left out\n";
    {
        valkor::ac::dgx::SingleSelListViewX<std::shared_ptr<brenk::ProductFamily>> list(
            panel, items::ProductList, nullptr);
        // 32766 times family and then last as number 32767 fill the list exactly, so the last
        // accepted entry can be told from the refused ones.
        for (std::size_t i = 0; i + 1 < DG::MaxListEntries; ++i) {
            list.AddItem(family);
        }
        list.AddItem(last);
        for (std::size_t i = 0; i < more; ++i) {
            list.AddItem(Family(L"Túl sok", ""));
        }
        ASSERT_EQ(list.GetItem().GetItemCount(), DG::MaxListEntries);
        ASSERT_EQ(list.GetPayloads().size(), static_cast<std::size_t>(DG::MaxListEntries));
        EXPECT_EQ(list.GetPayloads().back(), last);
        EXPECT_EQ(ItemOf(panel, items::ProductList).entries.back().text, "Utolsó");
        EXPECT_EQ(errors.Text(), "") << "the fill has not ended yet";

        // Clear ends the running fill, prints the line and sets the count of refused entries back
        // to zero, as the short fill after it shows.
        list.Clear();
        EXPECT_EQ(errors.Text(), line);
        list.AddItem(family);
        list.Clear();
        EXPECT_EQ(errors.Text(), line) << "a fill within the limit says nothing";

        // 32772 are added and 5 refused again. This time no Clear follows: the closing brace ends
        // the list, while panel and errors still live.
        for (std::size_t i = 0; i < DG::MaxListEntries + more; ++i) {
            list.AddItem(family);
        }
    }
    EXPECT_EQ(errors.Text(), line + line) << "the control's end ends its fill";
}

struct CaptionCase {
    std::string name;
    std::wstring color;
    std::wstring layout;
    std::wstring caption;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of CaptionCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CaptionCase& value, std::ostream* out) {
    *out << value.name;
}

class VariationCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(VariationCaptionTest, NamesColourAndLayoutOrElseTheVariation) {
    auto variation = std::make_shared<brenk::ProductVariation>();
    variation->name = L"Falazóblokk 30 N+F, natúr, futósoros kötés";
    // The first text stays filled in even when the second is empty, so the caption has to be
    // judged by the second alone.
    variation->color = {L"natur", GetParam().color};
    variation->layout = {L"futosor", GetParam().layout};
    EXPECT_EQ(valkor::ac::dgx::GetItemCaption(variation), GetParam().caption);
}

// The line break appears only between two texts. With one missing the other stands alone, and with
// both missing the variation's full name steps in.
INSTANTIATE_TEST_SUITE_P(
    Variations, VariationCaptionTest,
    ::testing::Values(
        CaptionCase{"ColourAndLayout", L"natúr", L"futósoros kötés", L"natúr\nfutósoros kötés"},
        CaptionCase{"ColourAlone", L"natúr", L"", L"natúr"},
        CaptionCase{"LayoutAlone", L"", L"futósoros kötés", L"futósoros kötés"},
        CaptionCase{"Neither", L"", L"", L"Falazóblokk 30 N+F, natúr, futósoros kötés"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

TEST(VariationCaptionOfNoneTest, IsEmpty) {
    EXPECT_EQ(valkor::ac::dgx::GetItemCaption(nullptr), L"");
}

// The current category's button shows checked, and only that one.
TEST_F(ListControlTest, ShowCurrentChecksTheButtonOfTheIndexAlone) {
    brenk::MainDialog::CategoryButtonObserver buttons(panel, nullptr);
    // Gathers the indices of the checked buttons, so one left checked from an earlier step shows
    // up as an extra index.
    const auto checked = [this] {
        std::vector<int> shown;
        for (int index = 0; index < brenk::resources::CategoryCount; ++index) {
            if (ItemOf(panel, items::CategoryButton(index)).checked) {
                shown.push_back(index);
            }
        }
        return shown;
    };
    EXPECT_EQ(checked(), std::vector<int>{});
    // The cases build on each other: the step from 3 to 5 must also uncheck 3. The indices 6 and
    // -1 leave no button checked.
    const struct {
        std::int16_t index;
        std::vector<int> checked;
    } cases[] = {{0, {0}}, {3, {3}}, {5, {5}}, {6, {}}, {2, {2}}, {-1, {}}};
    for (const auto& shown : cases) {
        buttons.ShowCurrent(shown.index);
        EXPECT_EQ(checked(), shown.checked) << "index " << shown.index;
    }
}

}  // namespace
}  // namespace bpm::testing
