#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/TempFolder.hpp"

namespace bpm::testing {

// A PDF the project writes, read by Debian's PDF tools (qpdf and poppler's utilities, found in
// /usr/bin): the constructor has qpdf check its whole structure (cross references, objects,
// every stream's encoding) and throws std::runtime_error with qpdf's words when it finds a fault.
class PdfFile {
public:
    explicit PdfFile(const std::string& bytes);

    // The pages of the page tree, as qpdf counts them by walking it.
    int PageCount() const;
    // The page count the document declares, as pdfinfo reads it.
    int DeclaredPageCount() const;
    // The text of every page in order, as UTF-8 (pdftotext, through the fonts' ToUnicode maps).
    std::string Text() const;
    // Width and height of every image.
    std::vector<std::pair<int, int>> ImageSizes() const;
    // A value of the document's information dictionary (dates as written, "D:..."); nothing when
    // it has none.
    std::optional<std::string> Info(const std::string& key) const;

private:
    TempFolder folder;
    std::filesystem::path file;
};

// The text without any white space (and no-break spaces): layout turns spaces into line breaks
// and back, so tests compare texts this way.
std::string WithoutSpaces(const std::string& text);

}  // namespace bpm::testing
