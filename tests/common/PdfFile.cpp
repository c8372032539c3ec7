/*
 * Checks a PDF by handing it to command-line tools and reading what they print. The constructor
 * writes the bytes to a file in a temporary folder that lives as long as the object, and each
 * query then runs one tool on that file again, so nothing is cached between calls. A tool that
 * fails ends the query with an exception that carries its output.
 */
#include "tests/common/PdfFile.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/common/ProgramRun.hpp"

namespace bpm::testing {

namespace {

// What the tool printed; throws when it failed.
std::string Output(const std::string& tool, const std::vector<std::string>& arguments) {
    // RunProgram does not search PATH, so the folder is put in front here.
    const ProgramResult result = RunProgram("/usr/bin/" + tool, arguments);
    // This also catches a tool ended by a signal, which RunProgram reports as -1.
    if (result.exitCode != 0) {
        throw std::runtime_error(tool + " failed (exit " + std::to_string(result.exitCode) +
                                 "): " + result.out + result.err);
    }
    return result.out;
}

}  // namespace

// `file` is built from `folder`, which works because the class declares `folder` first.
PdfFile::PdfFile(const std::string& bytes) : file(folder / "document.pdf") {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before qpdf opens it.
    std::ofstream(file, std::ios::binary) << bytes;
    // qpdf answers 3 for warnings: a file it had to repair is a fault of the writer as well.
    const ProgramResult check = RunProgram("/usr/bin/qpdf", {"--check", file.string()});
    // Both are required: exit code 0 and the sentence that qpdf prints for a file without faults.
    if (check.exitCode != 0 ||
        check.out.find("No syntax or stream encoding errors found") == std::string::npos) {
        throw std::runtime_error("not a sound PDF: " + check.out + check.err);
    }
}

int PdfFile::PageCount() const {
    // stoi stops at the line break after the number.
    return std::stoi(Output("qpdf", {"--show-npages", file.string()}));
}

int PdfFile::DeclaredPageCount() const {
    // A document for which pdfinfo prints no such line counts as 0 pages.
    const std::optional<std::string> pages = Info("Pages");
    return pages ? std::stoi(*pages) : 0;
}

std::string PdfFile::Text() const {
    // The last argument, "-", sends the text to standard output instead of a file.
    return Output("pdftotext", {"-enc", "UTF-8", file.string(), "-"});
}

std::vector<std::pair<int, int>> PdfFile::ImageSizes() const {
    std::istringstream lines(Output("pdfimages", {"-list", file.string()}));
    std::vector<std::pair<int, int>> sizes;
    std::string line;
    // Two lines of headings, then: page, number, type, width, height, ...
    for (int heading = 0; heading < 2 && std::getline(lines, line); ++heading) {
    }
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int page = 0;
        int number = 0;
        std::string type;
        int width = 0;
        int height = 0;
        // A row that begins "1 0 image 640 480" gives (640, 480). The type is read but not looked
        // at, so a mask listed in a row of its own counts as an entry too. Lines of another shape
        // are skipped.
        if (fields >> page >> number >> type >> width >> height) {
            sizes.emplace_back(width, height);
        }
    }
    return sizes;
}

std::optional<std::string> PdfFile::Info(const std::string& key) const {
    std::istringstream lines(Output("pdfinfo", {"-rawdates", file.string()}));
    std::string line;
    while (std::getline(lines, line)) {
        // The colon belongs to the match, so that "Page" does not find the line "Pages:".
        if (line.starts_with(key + ":")) {
            // For "Pages:   12" the search starts at position 6, just after the colon, and finds
            // the value at 9.
            const std::size_t value = line.find_first_not_of(' ', key.size() + 1);
            // A key with nothing after it gives an empty string, which differs from nullopt for a
            // key that is not there.
            return value == std::string::npos ? std::string() : line.substr(value);
        }
    }
    return std::nullopt;
}

std::string WithoutSpaces(const std::string& text) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte such as 0xC2 would be negative and never equal the
        // constants below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            continue;
        }
        // U+00A0, the no-break space, in UTF-8.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0) {
            // Skips the second byte of the pair; the loop's own step passes the first. A 0xC2
            // before another byte begins a different character and is kept.
            ++i;
            continue;
        }
        kept.push_back(text[i]);
    }
    return kept;
}

}  // namespace bpm::testing
