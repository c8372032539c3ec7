#pragma once

#include <string>
#include <vector>

#include "tools/manual/UiTexts.hpp"

namespace brenk::manual {

// Where a callout's badge sits on the items it marks: a corner or the middle of an edge of the
// rectangle that holds them all, moved by (dx, dy) pixels of the dialog.
enum class Anchor { TopLeft, LeftMiddle, RightMiddle };

struct Callout {
    int number;
    std::vector<int> items;  // dialog items, from 1
    Anchor anchor;
    int dx = 0;
    int dy = 0;
};

// One piece of a page, laid out top to bottom: rich text (Qt's HTML subset) or the picture of
// the dialog with its callouts.
struct Block {
    enum class Kind { Text, Figure };
    Kind kind;
    std::string html;  // Text only
};

struct Page {
    std::vector<Block> blocks;
};

struct ManualContent {
    std::string title;  // the document's title in its properties
    std::vector<Callout> callouts;
    std::vector<Page> pages;
};

// The manual's Hungarian text, naming every menu, label and button as `ui` holds them;
// `addOnFileName` is the module's file name.
ManualContent ComposeManual(const UiTexts& ui, const std::string& addOnFileName);

// The HTML text with its special characters escaped.
std::string EscapeHtml(const std::string& text);

}  // namespace brenk::manual
