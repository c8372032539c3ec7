/*
 * Builds the resource module that the dialog tests run on and the observer that logs their events.
 * The fixture's constructor writes one dialog with its pictures and icons into a byte image and
 * registers that image as a module, from which dialogs are then made by number. Tests rely on the
 * exact rectangles, texts and item order given here, so a change to them reaches well beyond this
 * code.
 */
#include "tests/platform/dg/DialogFixture.hpp"

#include <string>

#include "platform/resources/ResourceImage.hpp"

namespace bpm::testing {

using platform::resources::DialogItemKind;
using platform::resources::DialogItemResource;
using platform::resources::ResourceType;

namespace test_dialog {

namespace {

DialogItemResource MakeItem(DialogItemKind kind, platform::resources::PixelRect rect,
                            std::string text = {}) {
    DialogItemResource item;
    item.kind = kind;
    item.rect = rect;
    item.text = std::move(text);
    return item;
}

}  // namespace

platform::resources::DialogResource Resource() {
    platform::resources::DialogResource dialog;
    dialog.title = "Próba párbeszéd";
    dialog.frame = {40, 30, 480, 360};
    // An item's number is its place in this list counted from 1, so the order must match the item
    // constants: the tenth push is FilterPopUp. An item inserted in the middle would shift all
    // that follow.
    auto& items = dialog.items;
    items.push_back(MakeItem(DialogItemKind::Button, {370, 326, 100, 24}, "Létrehozás"));
    items.push_back(MakeItem(DialogItemKind::Button, {260, 326, 100, 24}, "Mégsem"));
    items.push_back(MakeItem(DialogItemKind::Separator, {4, 4, 472, 352}));
    items.back().style = 2;
    items.push_back(MakeItem(DialogItemKind::Picture, {10, 10, 100, 60}));
    items.back().image = BannerPicture;
    items.push_back(MakeItem(DialogItemKind::IconButton, {120, 10, 48, 40}));
    items.back().image = ButtonIcon;
    items.push_back(
        MakeItem(DialogItemKind::RadioButton, {180, 10, 250, 22}, " Vektoros 2D szimbólum"));
    // Radio buttons with the same group number exclude each other; the third one gets group 2 so
    // that it stands alone.
    items.back().group = 1;
    items.push_back(
        MakeItem(DialogItemKind::RadioButton, {180, 34, 250, 22}, " Bittérképes 2D szimbólum"));
    items.back().group = 1;
    items.push_back(MakeItem(DialogItemKind::RadioButton, {180, 56, 130, 20}, "Egyedül"));
    items.back().group = 2;
    items.push_back(MakeItem(DialogItemKind::StaticText, {10, 82, 70, 18}, "Rakásminta:"));
    items.push_back(MakeItem(DialogItemKind::PopUp, {90, 78, 200, 99}));
    // The first value is the height the closed pop-up shows, 22, in place of the 99 in its
    // rectangle.
    items.back().values = {22, 5, 0, 0, 0, 0};
    items.push_back(MakeItem(DialogItemKind::SingleSelListView, {10, 110, 220, 200}));
    // The last four values are the image area and the entry size: 30 x 20 in rows of 200 x 24
    // here, and 40 x 30 in tiles of 50 x 40 for the next list.
    items.back().values = {0, 2, 30, 20, 200, 24};
    items.push_back(MakeItem(DialogItemKind::SingleSelListView, {240, 110, 230, 200}));
    items.back().values = {0, 2, 40, 30, 50, 40};
    items.push_back(MakeItem(DialogItemKind::Separator, {10, 318, 460, 1}));
    return dialog;
}

}  // namespace test_dialog

short RecordingObserver::SpecChanged(const DG::ItemChangeEvent& event) {
    Record("change", event);
    return 0;
}

short RecordingObserver::SpecClicked(const DG::ItemClickEvent& event) {
    Record("click", event);
    return 0;
}

void RecordingObserver::ButtonClicked(const DG::ButtonClickEvent& event) {
    Record("button", event);
}

void RecordingObserver::Record(const char* what, const DG::ItemEvent& event) {
    events.push_back(std::string(what) + " " + std::to_string(event.GetSource()->GetId()));
    sources.push_back(event.GetSource());
    // Runs after the event is stored, so the callback already finds it at the end of the list. An
    // empty function is skipped, since calling one would throw.
    if (then) {
        then();
    }
}

DialogTest::DialogTest() {
    platform::resources::ResourceImageWriter writer;
    writer.AddDialog(test_dialog::Number, test_dialog::Resource());
    writer.AddImage(ResourceType::Picture, test_dialog::BannerPicture,
                    Png(test_dialog::Red, 100, 60));
    writer.AddImage(ResourceType::Icon, test_dialog::ButtonIcon, Png(test_dialog::Blue, 40, 30));
    writer.AddImage(ResourceType::Icon, test_dialog::RowIcon, Png(test_dialog::Green, 30, 20));
    writer.AddImage(ResourceType::Icon, test_dialog::TileIcon, Png(test_dialog::Orange, 40, 30));
    const std::string junk = "not a picture";
    // The span covers the characters without the terminating zero. The bytes are stored under a
    // valid icon number, so that a lookup finds them and decoding fails.
    writer.AddImage(ResourceType::Icon, test_dialog::BrokenIcon,
                    std::as_bytes(std::span(junk.data(), junk.size())));
    image = writer.Finish();
    // The image has to be finished before it is registered. It is also declared before the module,
    // so the registration ends before the bytes are freed.
    module = std::make_unique<platform::resources::ScopedModule>(image);
}

}  // namespace bpm::testing
