#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/DialogResource.hpp"

namespace brenk::manual {

// What the manual names of the add-on's user interface, as its compiled resources hold it, so
// that the manual says exactly what the user sees. Texts are UTF-8 without the leading spaces
// and the trailing colons the labels carry.
struct UiTexts {
    std::string menu;                     // the menu of both commands
    std::string productManagerCommand;    // opens the product manager
    std::string manualCommand;            // opens this manual
    std::vector<std::string> usageNames;  // in usage order
    std::string bitmapSymbolLabel;
    std::string emptySymbolLabel;
    platform::resources::DialogResource dialog;  // the product-manager dialog

    // The trimmed text of a dialog item (from 1); throws std::out_of_range for another number.
    std::string ItemText(int item) const;
    // The item's rectangle in the dialog's client area, as it is shown (a pop-up as high as its
    // first further value). Throws std::out_of_range for another number.
    platform::resources::PixelRect ShownRect(int item) const;
};

// Reads the texts from a compiled resource image. Throws std::runtime_error naming the resource
// that is missing or short, and platform::resources::FormatError for a broken image.
UiTexts ReadUiTexts(std::span<const std::byte> image);

// The text without leading and trailing spaces and without a trailing colon.
std::string Trimmed(const std::string& text);

}  // namespace brenk::manual
