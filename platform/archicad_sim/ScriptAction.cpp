/*
 * Turns one line of script text into a ScriptAction, or into a ScriptError that carries the line's
 * number. ParseScriptLine trims the line, splits off the first word as the action and checks the
 * rest against what that action takes. The helpers pass string_views into the caller's text, so
 * nothing is copied until a file name or a message is built, and the views are valid only while
 * that text lives.
 */
#include "platform/archicad_sim/ScriptAction.hpp"

#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

#include "support/EchoText.hpp"

namespace platform::sim {

namespace {

// The carriage return counts as a blank, so lines that end in CR LF parse like those that end in
// LF alone.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first word and what follows it, trimmed.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    // Expects trimmed text: with a leading blank the first word would come out empty. Without any
    // blank the second part is empty.
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) {
        ++end;
    }
    return {text.substr(0, end), Trimmed(text.substr(end))};
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming inside the condition makes runs of blanks count as one separator and ends the loop
    // on trailing blanks, so no empty word is ever returned.
    while (!(text = Trimmed(text)).empty()) {
        auto [word, rest] = FirstWord(text);
        words.push_back(word);
        text = rest;
    }
    return words;
}

// A number from `lowest` up to what a 16-bit item or resource number holds.
std::int16_t Number(std::string_view word, std::int16_t lowest, const char* what, int line) {
    // Parsed as int, wider than the result, so that 40000 is read in full and then refused instead
    // of wrapping to a negative item. "12x" fails because parsing stops before the end, "+5"
    // because from_chars takes no plus sign, and a number too large for int through `error`.
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || stop != end || value < lowest ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw ScriptError(line,
                          std::string("not ") + what + ": \"" + valkor::EchoText(word) + "\"");
    }
    return static_cast<std::int16_t>(value);
}

void ExpectArguments(std::string_view action, const std::vector<std::string_view>& arguments,
                     std::size_t count, const char* form, int line) {
    // Checked before a caller indexes `arguments`, so arguments[0] and arguments[1] exist wherever
    // they are read.
    if (arguments.size() != count) {
        throw ScriptError(line, std::string(action) + " takes " + form + ", not " +
                                    std::to_string(arguments.size()) + " argument(s)");
    }
}

}  // namespace

// The reason may repeat what the script or a file name holds: it must not reach a terminal raw.
ScriptError::ScriptError(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + valkor::EscapeControls(reason)),
      line(line) {}

std::optional<ScriptAction> ParseScriptLine(std::string_view text, int line) {
    text = Trimmed(text);
    if (text.empty() || text.front() == '#') {
        return std::nullopt;
    }
    const auto [action, rest] = FirstWord(text);
    ScriptAction parsed;
    parsed.line = line;
    if (action == "screenshot") {
        // Handled before the line is split into words, so a file name may hold blanks: "screenshot
        // my dialog.png" gives the file "my dialog.png". Only blanks around the name are lost.
        if (rest.empty()) {
            throw ScriptError(line, "screenshot takes the file to write");
        }
        parsed.kind = ActionKind::Screenshot;
        parsed.file = std::string(rest);
        return parsed;
    }
    const std::vector<std::string_view> arguments = Words(rest);
    if (action == "menu") {
        ExpectArguments(action, arguments, 1, "a menu resource number", line);
        parsed.kind = ActionKind::Menu;
        parsed.number = Number(arguments[0], 1, "a menu resource number", line);
    } else if (action == "click") {
        ExpectArguments(action, arguments, 1, "an item number", line);
        parsed.kind = ActionKind::Click;
        parsed.number = Number(arguments[0], 1, "an item number", line);
    } else if (action == "pick") {
        ExpectArguments(action, arguments, 2, "an item number and an entry number", line);
        parsed.kind = ActionKind::Pick;
        parsed.number = Number(arguments[0], 1, "an item number", line);
        // "pick 7 2" gives number 7 and entry 2. Entry 0 is refused here, before any dialog is
        // involved.
        parsed.entry = Number(arguments[1], 1, "an entry number from 1", line);
    } else if (action == "dialog") {
        ExpectArguments(action, arguments, 0, "no argument", line);
        parsed.kind = ActionKind::Dialog;
    } else {
        throw ScriptError(line, "unknown action \"" + valkor::EchoText(action) +
                                    "\" (menu, click, pick, dialog or screenshot)");
    }
    return parsed;
}

}  // namespace platform::sim
