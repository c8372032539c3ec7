/*
 * Compares the committed PDF with the resources compiled into the program, so that neither changes
 * without the other. The manual is parsed once and shared, while the resource image is parsed at
 * each call. The tests look at the page count and date, at the names of menus and controls in the
 * text, and at the size of the pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/ResourceImage.hpp"
#include "resources/CompiledResources.hpp"
#include "resources/ResourceIds.hpp"
#include "tests/common/PdfFile.hpp"
#include "tests/common/TestFiles.hpp"

// The committed user manual, which the add-on's ready folder copies: scripts/make-manual writes
// it. A failure here after a change of the resources' texts wants that script rerun.
namespace bpm::testing {
namespace {

namespace rs = platform::resources;
namespace ids = brenk::resources;
namespace item = brenk::resources::main_dialog;

// The local static is filled at the first call, so the tests share one parsed copy and the
// returned reference stays valid.
const PdfFile& Manual() {
    static const PdfFile manual(ReadWholeFile(std::filesystem::path(BPM_SOURCE_DIR) /
                                              "resources/manual/Brenk_Dezovared_Vevirovoro.pdf"));
    return manual;
}

rs::ResourceImage Resources() {
    return rs::ResourceImage::Parse(ids::CompiledImage());
}

// Item numbers start at 1 and the list at 0: item 1 is read at index 0.
std::string StringItem(int resource, int itemNumber) {
    return Resources().Strings(resource).value().at(static_cast<std::size_t>(itemNumber - 1));
}

std::string DialogText(int itemNumber) {
    std::string text = Resources()
                           .Dialog(ids::MainDialog)
                           .value()
                           .items.at(static_cast<std::size_t>(itemNumber - 1))
                           .text;
    // A label may end in a colon that belongs to the dialog's layout and not to the name; it is
    // dropped so that the manual can name the control without it.
    if (!text.empty() && text.back() == ':') {
        text.pop_back();
    }
    return text;
}

TEST(CommittedManual, IsAPdfOfTwoOrThreePagesWithTheFixedDate) {
    const PdfFile& manual = Manual();
    EXPECT_GE(manual.PageCount(), 2);
    EXPECT_LE(manual.PageCount(), 3);
    EXPECT_EQ(manual.DeclaredPageCount(), manual.PageCount());
    // A constant, not the time of the run: a manual made again must carry this date too.
    EXPECT_EQ(manual.Info("CreationDate"), "D:20250101000000Z");
}

TEST(CommittedManual, NamesTheMenusAndControlsAsTheResourcesDo) {
    std::vector<std::string> names{
        StringItem(ids::ProductManagerMenuStrings, ids::MenuNameItem),
        StringItem(ids::ProductManagerMenuStrings, ids::MenuCommandItem),
        StringItem(ids::ManualMenuStrings, ids::MenuCommandItem),
        StringItem(ids::SymbolLabelStrings, ids::BitmapSymbolLabelItem),
        StringItem(ids::SymbolLabelStrings, ids::EmptySymbolLabelItem),
        DialogText(item::LayoutLabel),
        DialogText(item::ColorLabel),
        DialogText(item::UsageLabel),
        DialogText(item::VectorSymbolRadio),
        DialogText(item::InformationButton),
        DialogText(item::CreateButton),
        DialogText(item::CancelButton),
        // The category buttons are pictures; their names are the product types'.
        "Magasépítés",
        "Kéményrendszerek",
        "Tetőrendszerek",
        "Térburkolatok",
        "Környezettechnika",
        "Speciális termékek",
    };
    for (int usage = 0; usage < ids::UsageCount; ++usage) {
        names.push_back(StringItem(ids::UsageNameStrings, ids::UsageNameItem(usage)));
    }
    // Spaces are taken out of the text and of the names alike, so a name is found however the PDF
    // spaces its words.
    const std::string text = WithoutSpaces(Manual().Text());
    for (const std::string& name : names) {
        EXPECT_NE(text.find(WithoutSpaces(name)), std::string::npos) << "missing: " << name;
    }
}

TEST(CommittedManual, ShowsTheDialogAtItsOwnSize) {
    const rs::PixelRect frame = Resources().Dialog(ids::MainDialog).value().frame;
    const std::vector<std::pair<int, int>> images = Manual().ImageSizes();
    // One picture with exactly the frame's width and height is enough; the sizes of the others do
    // not matter.
    EXPECT_NE(std::find(images.begin(), images.end(), std::make_pair(frame.width, frame.height)),
              images.end());
}

}  // namespace
}  // namespace bpm::testing
