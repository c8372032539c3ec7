#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bpm::testing {

// Reads a PDF as its objects, for tests of the PDF files the project writes (no library): the
// cross-reference table and every object it lists, streams decoded (FlateDecode through
// Inflate), the page tree and the text of the pages. It reads what a plain writer writes: one
// cross-reference table (no streams of objects, no updates), and text in fonts of two-byte codes
// with a ToUnicode map. The constructor throws std::runtime_error naming what does not hold:
// an offset that does not lead to its object, a stream that does not end where its length
// says, a stream that does not decode.
class PdfFile {
public:
    explicit PdfFile(std::string bytes);

    // Objects whose /Type is /Page.
    int PageCount() const;
    // The /Count of the page tree's root.
    int DeclaredPageCount() const;
    // The text of every page in page-tree order, as UTF-8: each code through its font's ToUnicode
    // map, ligatures spelled out, a line break after every text object.
    std::string Text() const;
    // Width and height of every image object.
    std::vector<std::pair<int, int>> ImageSizes() const;
    // A value of the document's information dictionary, as written (a string in parentheses is
    // given with them); nothing when it has none.
    std::optional<std::string> Info(const std::string& key) const;

private:
    struct Object {
        std::string head;                   // from "obj" up to "stream" or "endobj"
        std::optional<std::string> stream;  // decoded
    };

    // Reads object `number` at its offset (and the object holding its stream's length).
    const Object& Load(int number);
    const Object& At(int number) const;
    const Object& Resolve(const std::string& reference) const;
    std::string DictionaryOf(const std::string& value) const;
    void CollectPages(int number, std::vector<int>& pages) const;
    std::map<int, std::u32string> FontMap(const std::string& font) const;
    std::string PageText(const Object& page) const;

    std::string bytes;
    std::map<int, std::size_t> offsets;
    std::map<int, Object> objects;
    std::string trailer;
};

// The value of a key in a dictionary's text (at any depth: the first occurrence), as written:
// a name, a number, a reference ("12 0 R"), an array or a dictionary with its brackets, a string
// with its parentheses. Nothing when the key is missing.
std::optional<std::string> DictionaryValue(const std::string& dictionary, const std::string& key);

// The text without any white space (and no-break spaces): layout turns spaces into line breaks
// and back, so tests compare texts this way.
std::string WithoutSpaces(const std::string& text);

}  // namespace bpm::testing
