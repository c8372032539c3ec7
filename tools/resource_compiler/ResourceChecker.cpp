/*
 * Checks a parsed resource set and reports faults without stopping at the first. Images are
 * visited before dialogs, because dialog items are compared with the table of image types that the
 * images fill. A second table, keyed by numbering and number, finds resources defined twice, and a
 * set of rules for each item kind decides which clauses an item needs or may carry. Items the
 * parser marked as broken are passed over but still count for the positions of those behind them.
 */
#include "tools/resource_compiler/ResourceChecker.hpp"

#include <utf8.h>

#include <map>
#include <optional>
#include <utility>

namespace brenk::rc {

namespace {

namespace rs = platform::resources;
using rs::DialogItemKind;

// What an item of each kind must and may carry.
struct KindRules {
    bool text = false;  // a text is required
    // With a value, an image of just this type is required; without one, an image clause is a
    // fault.
    std::optional<rs::ResourceType> image;
    bool group = false;  // a radio group is required
    bool style = false;  // a style is allowed
    // The exact number of further values, not an upper limit.
    std::size_t values = 0;
};

// Starts from rules that allow no extras, so each case names only what its kind adds. A Separator
// may carry a style, but a text, image, group or values clause on it is a fault.
KindRules RulesOf(DialogItemKind kind) {
    KindRules rules;
    switch (kind) {
        case DialogItemKind::Button:
        case DialogItemKind::StaticText:
            rules.text = true;
            break;
        case DialogItemKind::IconButton:
            rules.image = rs::ResourceType::Icon;
            break;
        case DialogItemKind::RadioButton:
            rules.text = true;
            rules.group = true;
            break;
        case DialogItemKind::PopUp:
            rules.values = 3;
            break;
        case DialogItemKind::SingleSelListView:
            rules.values = 6;
            break;
        case DialogItemKind::Separator:
            rules.style = true;
            break;
        case DialogItemKind::Picture:
            rules.image = rs::ResourceType::Picture;
            break;
    }
    return rules;
}

// "a button", "an iconButton".
std::string WithArticle(const std::string& kind) {
    // The index is 0 only when the first letter is a vowel; for "button" it is 1, the place of the
    // u.
    return (kind.find_first_of("aeiou") == 0 ? "an " : "a ") + kind;
}

std::string ImageKindName(rs::ResourceType type) {
    return type == rs::ResourceType::Icon ? "icon" : "picture";
}

// The tables grow during Check, so a second call on the same object would find its numbers already
// taken; CheckResources makes a new object for each run.
class Checker {
public:
    explicit Checker(Diagnostics& diagnostics) : diagnostics(diagnostics) {}

    void Check(const ResourceSet& resources) {
        for (const ImageSource& image : resources.images) {
            // Both image kinds go under the numbering "image" and keep their own name for
            // messages. Picture 5 and icon 5 therefore collide, while strings 5 and dialog 5 do
            // not.
            Define("image", image.number, ImageKindName(image.type), image.location);
            // The first definition of a number stays, so after a duplicate the dialog items are
            // compared with the type defined first.
            images.emplace(image.number, image.type);
        }
        for (const StringsSource& strings : resources.strings) {
            Define("strings", strings.number, "strings", strings.location);
            CheckStrings(strings);
        }
        for (const IdentifierSource& identifier : resources.identifiers) {
            Define("identifier", identifier.number, "identifier", identifier.location);
        }
        for (const DialogSource& dialog : resources.dialogs) {
            Define("dialog", dialog.number, "dialog", dialog.location);
            CheckDialog(dialog);
        }
    }

private:
    struct Definition {
        std::string name;
        SourceLocation location;
    };

    void Define(const std::string& numbering, std::int32_t number, const std::string& name,
                const SourceLocation& location) {
        const std::string what = name + " " + std::to_string(number);
        if (number < 1) {
            // The number is still recorded below, so using it again also gives the message about a
            // duplicate.
            diagnostics.Error(location, what + ": resource numbers start at 1");
        }
        // When the key is taken, emplace changes nothing and returns the entry already there, so
        // each later duplicate is reported against the first definition.
        const auto [first, added] =
            defined.emplace(std::pair(numbering, number), Definition{name, location});
        if (added) {
            return;
        }
        if (first->second.name == name) {
            diagnostics.Error(location, what + " is defined twice (first at " +
                                            Describe(first->second.location) + ")");
        } else {
            // Two names under one key can only come from the image numbering, as the other
            // numberings use a single name each.
            diagnostics.Error(location, what + " takes the number of " + first->second.name + " " +
                                            std::to_string(number) + " (" +
                                            Describe(first->second.location) +
                                            "): pictures and icons share one numbering");
        }
    }

    void CheckText(const SourceLocation& location, const std::string& text) {
        if (!utf8::is_valid(text.begin(), text.end())) {
            diagnostics.Error(location, "the text is not valid UTF-8");
        }
    }

    // Items are known by their position; a number written out of order would silently name
    // another item.
    void CheckNumber(const SourceLocation& location, std::int32_t number, std::size_t position) {
        if (number != static_cast<std::int32_t>(position)) {
            diagnostics.Error(location, "item " + std::to_string(number) + " where item " +
                                            std::to_string(position) +
                                            " comes (items are numbered 1, 2, ... in order)");
        }
    }

    void CheckStrings(const StringsSource& strings) {
        // Broken items are in the list too, so a block whose only item line was faulty does not
        // get this message on top.
        if (strings.items.empty()) {
            diagnostics.Error(strings.location,
                              "strings " + std::to_string(strings.number) + " has no items");
        }
        for (std::size_t i = 0; i < strings.items.size(); ++i) {
            // The parser has already reported this item, and it may be half filled. It still takes
            // up its index: behind a faulty second item, the next one must carry the number 3.
            if (strings.items[i].broken) {
                continue;
            }
            CheckNumber(strings.items[i].location, strings.items[i].number, i + 1);
            CheckText(strings.items[i].location, strings.items[i].text);
        }
    }

    void CheckDialog(const DialogSource& dialog) {
        CheckText(dialog.location, dialog.title);
        // The dialog must span at least one pixel each way, whereas an item may have a width or
        // height of 0.
        if (dialog.frame.width < 1 || dialog.frame.height < 1) {
            diagnostics.Error(dialog.location, "the dialog needs a width and a height above 0");
        }
        if (dialog.items.empty()) {
            diagnostics.Error(dialog.location,
                              "dialog " + std::to_string(dialog.number) + " has no items");
        }
        for (std::size_t i = 0; i < dialog.items.size(); ++i) {
            if (dialog.items[i].broken) {
                continue;
            }
            CheckNumber(dialog.items[i].location, dialog.items[i].number, i + 1);
            CheckItem(dialog, dialog.items[i]);
        }
    }

    // Compares the clauses as written with the rules of the item's kind, then the rectangle with
    // the dialog's size. The groups of checks do not depend on each other, so one item can give
    // several messages.
    void CheckItem(const DialogSource& dialog, const DialogItemSource& source) {
        const rs::DialogItemResource& item = source.item;
        const SourceLocation& at = source.location;
        const std::string kind = WithArticle(rs::DialogItemKindName(item.kind));
        const KindRules rules = RulesOf(item.kind);
        // Asks whether the clause was written, not what it holds, so an explicit group 0 on a
        // button is still refused.
        const auto given = [&source](const char* clause) {
            return source.clauses.contains(clause);
        };

        if (rules.text && !given("text")) {
            diagnostics.Error(at, kind + " needs a text");
        } else if (!rules.text && given("text")) {
            diagnostics.Error(at, kind + " has no text");
        }
        CheckText(at, item.text);
        if (rules.image && !given("image")) {
            diagnostics.Error(at, kind + " needs the number of its " + ImageKindName(*rules.image) +
                                      " (image NUMBER)");
        } else if (!rules.image && given("image")) {
            diagnostics.Error(at, kind + " shows no picture or icon");
        } else if (rules.image) {
            // Reached only when the kind takes an image and the clause was given. A number that is
            // defined but belongs to the other image type is refused like an undefined one.
            const auto found = images.find(item.image);
            if (found == images.end() || found->second != *rules.image) {
                diagnostics.Error(at, "image " + std::to_string(item.image) + " is no " +
                                          ImageKindName(*rules.image) + " of these resources");
            }
        }
        // Here the value decides, so a radio button written with group 0 is refused as well.
        if (rules.group && item.group < 1) {
            diagnostics.Error(at, kind + " needs a radio group from 1 (group NUMBER)");
        } else if (!rules.group && given("group")) {
            diagnostics.Error(at, kind + " belongs to no radio group");
        }
        if (!rules.style && given("style")) {
            diagnostics.Error(at, kind + " has no style");
        }
        if (source.valueCount != rules.values) {
            diagnostics.Error(at, kind + " takes " + std::to_string(rules.values) +
                                      " further values, not " + std::to_string(source.valueCount));
        }
        const rs::PixelRect& r = item.rect;
        // The right and bottom edges are added in 64 bits, since two large 32-bit values would
        // overflow. An item may touch the border: in a dialog 100 wide, x 90 with width 10 fits
        // and x 91 does not.
        if (r.width < 0 || r.height < 0) {
            diagnostics.Error(at, "an item's width and height cannot be negative");
        } else if (r.x < 0 || r.y < 0 ||
                   std::int64_t{r.x} + r.width > std::int64_t{dialog.frame.width} ||
                   std::int64_t{r.y} + r.height > std::int64_t{dialog.frame.height}) {
            diagnostics.Error(at, "the item reaches outside the dialog's " +
                                      std::to_string(dialog.frame.width) + " x " +
                                      std::to_string(dialog.frame.height) + " pixels");
        }
    }

    Diagnostics& diagnostics;
    std::map<std::pair<std::string, std::int32_t>, Definition> defined;
    // Must be complete before the first dialog is checked, or an item could be told that its image
    // does not exist.
    std::map<std::int32_t, rs::ResourceType> images;
};

}  // namespace

void CheckResources(const ResourceSet& resources, Diagnostics& diagnostics) {
    Checker(diagnostics).Check(resources);
}

}  // namespace brenk::rc
