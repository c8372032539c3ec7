/*
 * Adds entries to a SearchIndex, decodes the script it produces and compares the result. Every
 * line of the index holds six fields separated by tabs: kind and page, anchor, then for the name
 * and the identifier a shared length and the remaining text. Decode carries the previous name and
 * identifier along, so lines only make sense read in order. The lengths count UTF-16 units, which
 * is why Units converts each piece before it is joined.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "report/SearchIndex.hpp"

namespace {

using brenk::report::SearchIndex;
using brenk::report::SearchKind;

struct Decoded {
    char kind;
    std::string page;
    std::string anchor;
    std::u16string name;
    std::u16string id;
};

std::u16string Units(const std::string& utf8) {
    // The test's texts convert through the JSON parser's UTF-8; only BMP and pairs occur.
    std::u16string units;
    // The first byte tells how many bytes the character takes, and the index moves on by that
    // length. Well-formed UTF-8 is a precondition, as the following bytes are not checked.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0;
        std::size_t length = 1;
        if (byte < 0x80) {
            code = byte;
        } else if (byte < 0xE0) {
            code = byte & 0x1F;
            length = 2;
        } else if (byte < 0xF0) {
            code = byte & 0x0F;
            length = 3;
        } else {
            code = byte & 0x07;
            length = 4;
        }
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        if (code >= 0x10000) {
            // For U+1F3E0 the remainder is 0xF3E0: its upper part 0x3C gives D83C and its lower
            // ten bits 0x3E0 give DFE0.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
        i += length;
    }
    return units;
}

std::string Field(std::istringstream& line) {
    std::string field;
    // At the end of the line this leaves the field empty, which is how an entry without an
    // identifier reads.
    std::getline(line, field, '\t');
    return field;
}

// Reads the script back as the site's script does: front-coded names and identifiers, counted
// in UTF-16 units.
std::vector<Decoded> Decode(const std::string& script) {
    const std::string prefix = "window.BPM_SEARCH_INDEX = ";
    EXPECT_EQ(script.rfind(prefix, 0), 0U);
    // Drops the assignment in front and the two characters that end the statement, leaving plain
    // JSON.
    const auto index =
        nlohmann::json::parse(script.substr(prefix.size(), script.size() - prefix.size() - 2));
    std::vector<Decoded> entries;
    std::istringstream lines(index["entries"].get<std::string>());
    // Declared outside the loop because each line builds on the values of the line before.
    std::u16string name, id;
    for (std::string text; std::getline(lines, text);) {
        std::istringstream line(text);
        const std::string head = Field(line);
        const std::string anchor = Field(line);
        const auto sharedName = std::stoul(Field(line));
        // After "Falazóblokk 30 N+F, natúr" the name ending in "vörös" shares 20 units, so its
        // line needs only the number 20 and "vörös".
        name = name.substr(0, sharedName) + Units(Field(line));
        const auto sharedId = std::stoul(Field(line));
        id = id.substr(0, sharedId) + Units(Field(line));
        // The first character is the kind, and the digits after it are a position in the list of
        // pages.
        entries.push_back({head[0], index["pages"][std::stoul(head.substr(1))], anchor, name, id});
    }
    return entries;
}

TEST(SearchIndexTest, GivesBackEveryEntryWithItsPlace) {
    SearchIndex index;
    index.Add(SearchKind::Variation, L"Falazóblokk 30 N+F, natúr", L"MB-FB-30-001",
              "products/MB-FB-30.html", "v0");
    index.Add(SearchKind::Variation, L"Falazóblokk 30 N+F, vörös", L"MB-FB-30-002",
              "products/MB-FB-30.html", "v1");
    index.Add(SearchKind::Product, L"Falazóblokk 30 N+F", L"MB-FB-30", "products/MB-FB-30.html",
              "");
    // Tab and newline separate fields and lines, so inside a name they have to become spaces.
    index.Add(SearchKind::Fill, L"Brenk\t2D\nkitöltés", L"", "fills.html", "a3");
    // The shared beginning ends inside a surrogate pair: it is never split.
    index.Add(SearchKind::Surface, L"x\xD83C\xDFE0", L"", "surfaces.html", "a0");
    // The two names agree in x and in D83C, but only one unit may be shared. Sharing two would
    // leave a lone low surrogate as the rest, which UTF-8 cannot express.
    index.Add(SearchKind::Surface, L"x\xD83C\xDFE1", L"", "surfaces.html", "a1");
    const std::vector<Decoded> entries = Decode(index.Script());
    ASSERT_EQ(entries.size(), 6U);
    // The script is ordered by name and not by insertion: the fill was added fourth but comes
    // first, and the product precedes its longer variations.
    EXPECT_EQ(entries[0].name, u"Brenk 2D kitöltés");
    EXPECT_EQ(entries[0].page, "fills.html");
    EXPECT_EQ(entries[1].kind, 'p');
    EXPECT_EQ(entries[1].name, u"Falazóblokk 30 N+F");
    EXPECT_EQ(entries[1].anchor, "");
    EXPECT_EQ(entries[2].name, u"Falazóblokk 30 N+F, natúr");
    EXPECT_EQ(entries[2].id, u"MB-FB-30-001");
    EXPECT_EQ(entries[2].anchor, "v0");
    EXPECT_EQ(entries[3].name, u"Falazóblokk 30 N+F, vörös");
    EXPECT_EQ(entries[3].id, u"MB-FB-30-002");
    EXPECT_EQ(entries[4].name, u"x\xD83C\xDFE0");
    EXPECT_EQ(entries[5].name, u"x\xD83C\xDFE1");
    EXPECT_EQ(entries[5].page, "surfaces.html");
}

TEST(SearchIndexTest, StoresSharedBeginningsOnce) {
    SearchIndex index;
    const std::wstring name = L"Brenk felület - tégla natúr - futósoros kötés #";
    for (int i = 0; i < 1000; ++i) {
        index.Add(SearchKind::Surface, name + std::to_wstring(i), L"", "surfaces.html",
                  "a" + std::to_string(i));
    }
    // Written in full, the names alone would take at least 1000 times their length, so half of
    // that can only be met by sharing.
    EXPECT_LT(index.Script().size(), 1000 * name.size() / 2);
    EXPECT_EQ(Decode(index.Script()).size(), 1000U);
}

}  // namespace
