/*
 * Turns source text into entries of a resource set, one line at a time. Each line is split into
 * tokens, which a cursor reads from left to right, and is handled according to the block that is
 * open, if there is one. A fault in a statement is thrown, then caught and reported for its line,
 * so the next line is still read; the open block and the source location carry over between lines.
 * Item lines go to the last string list or dialog of the set, so an open block must stay the last
 * entry of its list.
 */
#include "tools/resource_compiler/ResourceParser.hpp"

#include <limits>
#include <optional>
#include <stdexcept>

#include "tools/resource_compiler/LineTokens.hpp"

namespace brenk::rc {

namespace {

namespace rs = platform::resources;

// The fault of one line; caught per line so that parsing goes on with the next.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True for a word with an underscore and no lower-case ASCII letter: ITEM_COUNT fits, item_count
// and COUNT do not. The answer only adds a hint to a message and does not affect what is accepted.
bool LooksLikeMacroName(const std::string& word) {
    return word.find('_') != std::string::npos &&
           word.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
}

// Reads the tokens of one statement from left to right.
class Cursor {
public:
    // Keeps a reference, so the token list must outlive the cursor and stay unchanged meanwhile.
    explicit Cursor(const std::vector<Token>& tokens) : tokens(tokens) {}

    bool AtEnd() const { return position == tokens.size(); }

    // Null at the end of the line, which lets callers look ahead without an exception.
    const Token* Peek() const { return AtEnd() ? nullptr : &tokens[position]; }

    bool PeekNumber() const { return Peek() != nullptr && Peek()->kind == Token::Kind::Number; }

    // `what` names the expected thing for the message. A token of the wrong kind is used up all
    // the same, which does not matter because the exception ends the line.
    std::string Word(const std::string& what) {
        const Token& token = Next(what);
        if (token.kind != Token::Kind::Word) {
            throw LineError("expected " + what + ", found " + Quote(token));
        }
        return token.text;
    }

    // Moves on only when the token matches. The kind is compared as well as the spelling, so a
    // quoted "at" does not pass for the keyword.
    void Keyword(const std::string& keyword) {
        const Token* token = Peek();
        if (token == nullptr || token->kind != Token::Kind::Word || token->text != keyword) {
            throw LineError(
                "expected '" + keyword + "'" +
                (token == nullptr ? " at the end of the line" : ", found " + Quote(*token)));
        }
        ++position;
    }

    // Both bounds are included. The comparison runs in 64 bits, where each token value fits, so
    // the casts in Int32 and UInt32 lose nothing.
    std::int64_t Number(const std::string& what, std::int64_t low, std::int64_t high) {
        const Token& token = Next(what);
        if (token.kind != Token::Kind::Number) {
            std::string message = "expected " + what + ", found " + Quote(token);
            // The preprocessor replaces the names it knows, so a macro-like word left where a
            // number belongs is probably undefined.
            if (token.kind == Token::Kind::Word && LooksLikeMacroName(token.text)) {
                message += " (a name that resources/ResourceIds.hpp does not define?)";
            }
            throw LineError(message);
        }
        if (token.number < low || token.number > high) {
            throw LineError(what + " " + token.text + " is out of range (" + std::to_string(low) +
                            " to " + std::to_string(high) + ")");
        }
        return token.number;
    }

    // Hexadecimal numbers are not wrapped to negative ones: 0xFFFFFFFF is 4294967295 and out of
    // range here, while UInt32 takes it.
    std::int32_t Int32(const std::string& what) {
        return static_cast<std::int32_t>(Number(what, std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()));
    }

    std::uint32_t UInt32(const std::string& what) {
        return static_cast<std::uint32_t>(
            Number(what, 0, std::numeric_limits<std::uint32_t>::max()));
    }

    std::string Text(const std::string& what) {
        const Token& token = Next(what);
        if (token.kind != Token::Kind::Text) {
            throw LineError("expected " + what + " in quotes, found " + Quote(token));
        }
        return token.text;
    }

    // Uses up the remaining tokens, so that ExpectEnd accepts an item line in a skipped block.
    void SkipRest() { position = tokens.size(); }

    void ExpectEnd() const {
        if (!AtEnd()) {
            throw LineError("unexpected " + Quote(tokens[position]) + " at the end of the line");
        }
    }

private:
    // Word, Number and Text all read through here, so a line that ends too early gives the same
    // form of message in each.
    const Token& Next(const std::string& what) {
        if (AtEnd()) {
            throw LineError("expected " + what + " at the end of the line");
        }
        return tokens[position++];
    }

    const std::vector<Token>& tokens;
    std::size_t position = 0;
};

// The order of the words is fixed: at X Y size WIDTH HEIGHT. Negative numbers are accepted at this
// point; the checker judges the rectangle against the dialog.
rs::PixelRect ReadRect(Cursor& cursor) {
    rs::PixelRect rect;
    cursor.Keyword("at");
    rect.x = cursor.Int32("the x position");
    rect.y = cursor.Int32("the y position");
    cursor.Keyword("size");
    rect.width = cursor.Int32("the width");
    rect.height = cursor.Int32("the height");
    return rect;
}

// The item kinds by the names the sources use for them (the dialog manager's own names).
std::vector<rs::DialogItemKind> AllKinds() {
    std::vector<rs::DialogItemKind> kinds;
    // Counts upward from Button until a value is no kind. This relies on Button having the lowest
    // value and on there being no gaps; a kind behind a gap could not be named in a source.
    for (auto value = static_cast<std::uint32_t>(rs::DialogItemKind::Button);
         rs::IsDialogItemKind(value); ++value) {
        kinds.push_back(static_cast<rs::DialogItemKind>(value));
    }
    return kinds;
}

std::optional<rs::DialogItemKind> KindNamed(const std::string& name) {
    for (rs::DialogItemKind kind : AllKinds()) {
        if (name == rs::DialogItemKindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string KindNames() {
    std::string names;
    for (rs::DialogItemKind kind : AllKinds()) {
        names += (names.empty() ? "" : ", ");
        names += rs::DialogItemKindName(kind);
    }
    return names;
}

// The optional clauses of a dialog item, each at most once and in any order.
void ReadItemClauses(Cursor& cursor, DialogItemSource& item) {
    while (!cursor.AtEnd()) {
        const std::string clause = cursor.Word("'text', 'image', 'group', 'style' or 'values'");
        // `second` is false when the name is already in the set. The set stays with the item, and
        // the checker uses it to tell which clauses were written.
        if (!item.clauses.insert(clause).second) {
            throw LineError("'" + clause + "' given twice");
        }
        if (clause == "text") {
            item.item.text = cursor.Text("the item's text");
        } else if (clause == "image") {
            item.item.image = cursor.Int32("the picture or icon number");
        } else if (clause == "group") {
            item.item.group = cursor.Int32("the radio group");
        } else if (clause == "style") {
            item.item.style = cursor.Int32("the separator style");
        } else if (clause == "values") {
            // Stops at the first token that is not a number, so in "values 1 2 3 style 4" three
            // values are taken and the outer loop goes on with style.
            while (cursor.PeekNumber()) {
                // Tested before the write, so valueCount is a valid index into `values` below.
                if (item.valueCount == item.item.values.size()) {
                    throw LineError("more than " + std::to_string(item.item.values.size()) +
                                    " values");
                }
                item.item.values[item.valueCount++] = cursor.Int32("a value");
            }
            // The checker compares only the count, so without this test an empty clause would look
            // the same as a missing one.
            if (item.valueCount == 0) {
                throw LineError("'values' without a number");
            }
        } else {
            throw LineError("unknown item clause '" + clause +
                            "' (expected text, image, group, style or values)");
        }
    }
}

// Holds what must survive from one line to the next. It adds straight to the caller's resource
// set, which is how several sources, each with its own Parser, fill the same set.
class Parser {
public:
    Parser(const std::string& fileName, const std::filesystem::path& imageFolder,
           ResourceSet& resources, Diagnostics& diagnostics)
        : imageFolder(imageFolder),
          resources(resources),
          diagnostics(diagnostics),
          location{fileName, 1} {}

    void Line(std::string_view line) {
        // A line of blanks gives npos, which has to be ruled out before line[first] is read.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos && line[first] == '#') {
            Marker(line.substr(first + 1));
            return;
        }
        const SourceLocation here = location;
        // Advanced before anything is read, so each way out below leaves the right number for the
        // next line; messages use the copy in `here`.
        ++location.line;
        LineTokens split = Tokenize(line);
        if (split.error) {
            diagnostics.Error(here, *split.error);
            // There may be no usable tokens, so the item is recognised by the raw start of the
            // line. `first` is a real index here, because Tokenize fails only at a character that
            // is not a blank. Without the held place, the items behind this one would be reported
            // as out of order.
            if (line.substr(first).starts_with("item")) {
                HoldItemPlace(here);
            }
            return;
        }
        if (split.tokens.empty()) {
            return;
        }
        Cursor cursor(split.tokens);
        try {
            Statement(cursor, here);
            // Runs after the statement has taken effect: an entry followed by surplus tokens stays
            // in the set, but the error keeps an image from being built.
            cursor.ExpectEnd();
        } catch (const LineError& error) {
            diagnostics.Error(here, error.what());
        }
    }

    // To be called once, after the last line. The message points to the line that opened the
    // block; a skipped block needs its 'end' too.
    void Finish() {
        if (block != Block::None) {
            diagnostics.Error(blockLocation, blockName + " has no 'end'");
        }
    }

private:
    // Skipped: a block whose first line is faulty; its items are passed over up to its end, so
    // that one fault gives one message.
    enum class Block { None, Strings, Dialog, Skipped };

    // '# 12 "file" 2' or '#line 12 "file"': the next line is line 12 of that file.
    void Marker(std::string_view rest) {
        LineTokens split = Tokenize(rest);
        std::vector<Token>& tokens = split.tokens;
        // Without the word "line", both forms of marker have the number first.
        if (!tokens.empty() && tokens[0].kind == Token::Kind::Word && tokens[0].text == "line") {
            tokens.erase(tokens.begin());
        }
        // The upper limit keeps the cast to int below from changing the number.
        if (split.error || tokens.empty() || tokens[0].kind != Token::Kind::Number ||
            tokens[0].number < 0 || tokens[0].number > std::numeric_limits<int>::max()) {
            diagnostics.Error(location, "a '#' line that is not a line marker of the preprocessor");
            // An unusable marker counts as an ordinary line, so the numbering simply goes on.
            ++location.line;
            return;
        }
        location.line = static_cast<int>(tokens[0].number);
        // A marker without a file name keeps the current one; tokens behind the name are ignored.
        if (tokens.size() > 1 && tokens[1].kind == Token::Kind::Text) {
            location.file = tokens[1].text;
        }
    }

    // Handles lines inside an open block first, where only 'item' and 'end' are known, then the
    // statements that stand alone or open a block. An unknown keyword inside a block is reported
    // and leaves the block open.
    void Statement(Cursor& cursor, const SourceLocation& here) {
        const std::string keyword = cursor.Word("a statement");
        if (block != Block::None) {
            if (keyword == "end") {
                block = Block::None;
            } else if (keyword == "item" && block == Block::Skipped) {
                cursor.SkipRest();
            } else if (keyword == "item" && block == Block::Strings) {
                StringItem(cursor, here);
            } else if (keyword == "item") {
                DialogItem(cursor, here);
            } else {
                throw LineError("'" + keyword + "' inside " + blockName +
                                ", which holds only 'item' lines and its 'end'");
            }
            return;
        }
        if (keyword == "strings" || keyword == "dialog") {
            // Opened as skipped before the rest of the header is read. If that reading throws, the
            // block stays skipped and its items are passed over quietly; if it succeeds, the
            // second Open sets the real kind and a name with the number.
            Open(Block::Skipped, "the " + keyword + " block", here);
        }
        if (keyword == "strings") {
            StringsSource strings{here, cursor.Int32("the resource number"), {}};
            Open(Block::Strings, "strings " + std::to_string(strings.number), here);
            resources.strings.push_back(std::move(strings));
        } else if (keyword == "dialog") {
            DialogSource dialog;
            dialog.location = here;
            dialog.number = cursor.Int32("the resource number");
            cursor.Keyword("title");
            dialog.title = cursor.Text("the dialog's title");
            dialog.frame = ReadRect(cursor);
            // Nothing between this and push_back throws a LineError, so while the block is open as
            // a dialog, back() is that dialog.
            Open(Block::Dialog, "dialog " + std::to_string(dialog.number), here);
            resources.dialogs.push_back(std::move(dialog));
        } else if (keyword == "identifier") {
            IdentifierSource identifier;
            identifier.location = here;
            identifier.number = cursor.Int32("the resource number");
            cursor.Keyword("developer");
            identifier.identifier.developerId = cursor.UInt32("the developer identifier");
            cursor.Keyword("local");
            identifier.identifier.localId = cursor.UInt32("the local identifier");
            // Added only after each part has been read, so a fault while reading leaves no
            // half-filled entry behind.
            resources.identifiers.push_back(identifier);
        } else if (keyword == "picture" || keyword == "icon") {
            ImageSource image;
            image.location = here;
            image.type = keyword == "icon" ? rs::ResourceType::Icon : rs::ResourceType::Picture;
            image.number = cursor.Int32("the resource number");
            // The path operator puts a relative name below the folder, while an absolute name
            // replaces the folder.
            image.file = imageFolder / std::filesystem::path(cursor.Text("the image file name"));
            resources.images.push_back(std::move(image));
        } else if (keyword == "end" || keyword == "item") {
            throw LineError("'" + keyword + "' outside a strings or dialog block");
        } else {
            throw LineError("unknown statement '" + keyword +
                            "' (expected strings, dialog, identifier, picture or icon)");
        }
    }

    void Open(Block opened, std::string name, const SourceLocation& here) {
        block = opened;
        blockName = std::move(name);
        blockLocation = here;
    }

    // The item takes its place before its line is read, and keeps it if the line is faulty.
    template <class Item>
    static Item& Place(std::vector<Item>& items, const SourceLocation& here) {
        // Adding another item to the same vector may move its elements, so callers must finish
        // with the reference before that.
        Item& item = items.emplace_back();
        item.location = here;
        // The size already includes the new item, so the first one gets 1.
        item.number = static_cast<std::int32_t>(items.size());
        // Cleared by the caller once the line has been read; an exception on the way leaves it
        // set, and the checker then skips the item.
        item.broken = true;
        return item;
    }

    // Outside a block, or in a skipped one, there is no list to hold a place in and nothing
    // happens.
    void HoldItemPlace(const SourceLocation& here) {
        if (block == Block::Strings) {
            Place(resources.strings.back().items, here);
        } else if (block == Block::Dialog) {
            Place(resources.dialogs.back().items, here);
        }
    }

    void StringItem(Cursor& cursor, const SourceLocation& here) {
        StringItemSource& item = Place(resources.strings.back().items, here);
        // Replaces the position set by Place with the number as written, which the checker
        // compares with the position.
        item.number = cursor.Int32("the item number");
        item.text = cursor.Text("the item's text");
        item.broken = false;
    }

    // Reads the number, kind and rectangle in fixed order, then the optional clauses. Whether the
    // clauses suit the kind is left to the checker.
    void DialogItem(Cursor& cursor, const SourceLocation& here) {
        DialogItemSource& item = Place(resources.dialogs.back().items, here);
        item.number = cursor.Int32("the item number");
        const std::string kindName = cursor.Word("the item's kind");
        const std::optional<rs::DialogItemKind> kind = KindNamed(kindName);
        if (!kind) {
            throw LineError("unknown item kind '" + kindName + "' (expected one of " + KindNames() +
                            ")");
        }
        item.item.kind = *kind;
        item.item.rect = ReadRect(cursor);
        ReadItemClauses(cursor, item);
        item.broken = false;
    }

    std::filesystem::path imageFolder;
    ResourceSet& resources;
    Diagnostics& diagnostics;
    SourceLocation location;
    Block block = Block::None;
    // For messages only: "strings 12", or "the strings block" as long as the header has not been
    // read.
    std::string blockName;
    SourceLocation blockLocation;
};

}  // namespace

void ParseResourceSource(std::string_view text, const std::string& fileName,
                         const std::filesystem::path& imageFolder, ResourceSet& resources,
                         Diagnostics& diagnostics) {
    Parser parser(fileName, imageFolder, resources, diagnostics);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parser.Line(text.substr(0, end));
        // A last line without a line break is still read: find gives npos, substr takes the rest
        // and `text` becomes empty. A break at the very end does not add an empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    parser.Finish();
}

}  // namespace brenk::rc
