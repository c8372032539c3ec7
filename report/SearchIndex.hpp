#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brenk::report {

// What the search box finds, by the letter the site's script reads.
enum class SearchKind : char {
    Category = 't',
    Family = 'f',
    Product = 'p',
    Variation = 'v',
    Fill = 'F',
    Surface = 'S',
    BuildingMaterial = 'B',
    Composite = 'C',
};

// The search box's index: every element by its name and identifier, each with the page and
// anchor it links to. Written as one script that sets window.BPM_SEARCH_INDEX, since a page
// opened from disk may run a script beside it but not read a JSON file. Entries are sorted by
// name and stored front-coded (the length shared with the previous name, then the rest), which
// keeps the index of a large catalogue, whose names share long beginnings, small.
class SearchIndex {
public:
    // `page` is a URL path relative to the site's root, `anchor` a fragment without '#' (empty:
    // the page itself). Names and identifiers are UTF-16, as the model holds them.
    void Add(SearchKind kind, std::wstring_view name, std::wstring_view id, std::string_view page,
             std::string_view anchor);

    std::size_t Size() const { return entries.size(); }
    // The script's text. The same entries added in the same order give the same bytes.
    std::string Script() const;

private:
    struct Entry {
        std::wstring name;
        std::wstring id;
        char kind;
        std::size_t page;
        std::string anchor;
    };

    std::vector<Entry> entries;
    std::vector<std::string> pages;
    std::unordered_map<std::string, std::size_t> pageNumbers;
};

}  // namespace brenk::report
