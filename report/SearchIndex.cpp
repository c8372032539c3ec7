/*
 * Collects the site's elements and writes them as a compact script for the search box. Add stores
 * entries and numbers each page once; Script sorts pointers to them and writes each name and
 * identifier as a difference from the entry before. The reader must therefore decode the lines in
 * order, from the first.
 */
#include "report/SearchIndex.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <tuple>

#include "support/TextConversion.hpp"

namespace brenk::report {

namespace {

// Tabs and line breaks separate the fields and entries; inside a name they are spaces.
std::wstring OneLine(std::wstring_view text) {
    std::wstring line(text);
    std::replace_if(
        line.begin(), line.end(), [](wchar_t c) { return c == L'\t' || c == L'\n' || c == L'\r'; },
        L' ');
    return line;
}

// The UTF-16 units `text` shares with `previous` from the start, never half a surrogate pair.
std::size_t SharedLength(const std::wstring& previous, const std::wstring& text) {
    const std::size_t limit = std::min(previous.size(), text.size());
    std::size_t shared = 0;
    while (shared < limit && previous[shared] == text[shared]) {
        ++shared;
    }
    // A high surrogate at the end of the shared part goes back to the rest, so that the pair is
    // converted to UTF-8 whole. When all of `text` is shared there is no rest to split.
    if (shared > 0 && shared < text.size()) {
        const auto unit = static_cast<unsigned>(text[shared - 1]) & 0xFFFFU;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            --shared;
        }
    }
    return shared;
}

}  // namespace

void SearchIndex::Add(SearchKind kind, std::wstring_view name, std::wstring_view id,
                      std::string_view page, std::string_view anchor) {
    // The number offered is the next free one; emplace ignores it when the page is already known
    // and returns the earlier number.
    const auto [found, added] = pageNumbers.emplace(std::string(page), pages.size());
    if (added) {
        pages.emplace_back(page);
    }
    entries.push_back(
        {OneLine(name), OneLine(id), static_cast<char>(kind), found->second, std::string(anchor)});
}

std::string SearchIndex::Script() const {
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    for (const Entry& entry : entries) {
        sorted.push_back(&entry);
    }
    // Compares the page's text, not its number, so the order of entries doesn't hang on which page
    // was added first.
    const auto key = [this](const Entry* e) {
        return std::tie(e->name, e->id, e->kind, pages[e->page], e->anchor);
    };
    std::sort(sorted.begin(), sorted.end(),
              [&key](const Entry* a, const Entry* b) { return key(a) < key(b); });

    std::string lines;
    const std::wstring none;
    const std::wstring* previousName = &none;
    const std::wstring* previousId = &none;
    for (const Entry* entry : sorted) {
        const std::size_t sharedName = SharedLength(*previousName, entry->name);
        const std::size_t sharedId = SharedLength(*previousId, entry->id);
        // The letter and page number share the first field. After "Alfa 10", the name "Alfa 12" is
        // written as 6 and "2".
        lines += entry->kind;
        lines += std::to_string(entry->page);
        lines += '\t';
        lines += entry->anchor;
        lines += '\t';
        lines += std::to_string(sharedName);
        lines += '\t';
        lines += valkor::ToUtf8Replacing(std::wstring_view(entry->name).substr(sharedName));
        lines += '\t';
        lines += std::to_string(sharedId);
        lines += '\t';
        lines += valkor::ToUtf8Replacing(std::wstring_view(entry->id).substr(sharedId));
        lines += '\n';
        previousName = &entry->name;
        previousId = &entry->id;
    }
    nlohmann::json index;
    index["pages"] = pages;
    index["entries"] = lines;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return "window.BPM_SEARCH_INDEX = " +
           index.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ";\n";
}

}  // namespace brenk::report
