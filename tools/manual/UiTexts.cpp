/*
 * Collects the interface texts and the product-manager dialog from a resource image into one
 * UiTexts value. ReadUiTexts parses the image and checks the size of each resource before taking
 * numbered items from it. The symbol labels are trimmed while reading, dialog texts only when
 * ItemText is asked for them; menu and usage names are kept as they are.
 */
#include "tools/manual/UiTexts.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/resources/ResourceImage.hpp"
#include "resources/ResourceIds.hpp"

namespace brenk::manual {

namespace {

namespace ids = brenk::resources;
namespace rs = platform::resources;

// `atLeast` is the number of items the caller relies on; a longer list is accepted.
std::vector<std::string> StringsOf(const rs::ResourceImage& image, int number,
                                   std::size_t atLeast) {
    std::optional<std::vector<std::string>> strings = image.Strings(number);
    if (!strings || strings->size() < atLeast) {
        throw std::runtime_error("the add-on's resources hold no string resource " +
                                 std::to_string(number) + " of " + std::to_string(atLeast) +
                                 " items");
    }
    return std::move(*strings);
}

// Items of string resources are numbered from 1.
const std::string& Item(const std::vector<std::string>& strings, int item) {
    return strings.at(static_cast<std::size_t>(item - 1));
}

}  // namespace

// Spaces go first, so that a colon before them becomes the last character: "  Name:  " gives
// "Name:", then "Name". Only one colon is removed, and a text of spaces alone gives an empty
// string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!trimmed.empty() && trimmed.back() == ':') {
        trimmed.pop_back();
    }
    return trimmed;
}

// Item 0 or a negative number wraps to a huge index, which at() rejects.
std::string UiTexts::ItemText(int item) const {
    return Trimmed(dialog.items.at(static_cast<std::size_t>(item - 1)).text);
}

rs::PixelRect UiTexts::ShownRect(int item) const {
    const rs::DialogItemResource& resource = dialog.items.at(static_cast<std::size_t>(item - 1));
    rs::PixelRect rect = resource.rect;
    // A value of zero or less keeps the height of the resource's own rectangle.
    if (resource.kind == rs::DialogItemKind::PopUp && resource.values[0] > 0) {
        rect.height = resource.values[0];
    }
    return rect;
}

UiTexts ReadUiTexts(std::span<const std::byte> bytes) {
    const rs::ResourceImage image = rs::ResourceImage::Parse(bytes);
    UiTexts texts;
    const auto managerMenu = StringsOf(image, ids::ProductManagerMenuStrings, 2);
    texts.menu = Item(managerMenu, ids::MenuNameItem);
    texts.productManagerCommand = Item(managerMenu, ids::MenuCommandItem);
    // Item returns a reference into the temporary list; the assignment copies the text before that
    // list is destroyed.
    texts.manualCommand = Item(StringsOf(image, ids::ManualMenuStrings, 2), ids::MenuCommandItem);
    const auto usages = StringsOf(image, ids::UsageNameStrings, ids::UsageCount);
    for (int usage = 0; usage < ids::UsageCount; ++usage) {
        texts.usageNames.push_back(Item(usages, ids::UsageNameItem(usage)));
    }
    const auto labels = StringsOf(image, ids::SymbolLabelStrings, 2);
    texts.bitmapSymbolLabel = Trimmed(Item(labels, ids::BitmapSymbolLabelItem));
    texts.emptySymbolLabel = Trimmed(Item(labels, ids::EmptySymbolLabelItem));
    std::optional<rs::DialogResource> dialog = image.Dialog(ids::MainDialog);
    // Guarantees that every item number up to ItemCount can be looked up later without an
    // exception.
    if (!dialog || dialog->items.size() < static_cast<std::size_t>(ids::main_dialog::ItemCount)) {
        throw std::runtime_error("the add-on's resources hold no dialog " +
                                 std::to_string(ids::MainDialog) + " of " +
                                 std::to_string(ids::main_dialog::ItemCount) + " items");
    }
    texts.dialog = std::move(*dialog);
    return texts;
}

}  // namespace brenk::manual
