/*
 * Gives each test two identical catalogues in a temporary folder, edits the new one as plain text
 * and compares the pair through the real loader. Edits must come before Compare, which reads both
 * folders from disk on each call.
 */
#include "tests/catalogue_diff/DiffFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "catalogue_diff/CatalogueDiff.hpp"
#include "catalogue_diff/DiffOutput.hpp"
#include "catalogue_diff/LoadedCatalogue.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {

namespace {

std::string ReadTextFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, so multi-line search texts match and places stay
    // put.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

CatalogueCopies::CatalogueCopies() {
    const std::filesystem::path base = std::filesystem::path(BPM_SOURCE_DIR) / "tests/data/diff";
    for (const auto& copy : {Old(), New()}) {
        std::filesystem::create_directories(copy);
        for (const char* file : {kAttributes, kProducts}) {
            std::filesystem::copy_file(base / file, copy / file);
        }
    }
}

void CatalogueCopies::EditNew(const std::string& file, const std::string& from,
                              const std::string& to) const {
    const std::filesystem::path path = New() / file;
    std::string text = ReadTextFile(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "no " << from << " in " << file;
    // A second match would make the edited place ambiguous. ASSERT_* needs a function returning
    // void, as this one does.
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " twice in " << file;
    text.replace(at, from.size(), to);
    WriteTextFile(path, text);
}

brenk::catalogue_diff::DiffReport CatalogueCopies::Compare() const {
    const brenk::catalogue_diff::LoadedCatalogue before(Old().string());
    const brenk::catalogue_diff::LoadedCatalogue after(New().string());
    // Only the catalogue changes are filled in; the other two parts of the report stay empty.
    return {brenk::catalogue_diff::CompareCatalogues(before, after), {}, {}};
}

std::string CatalogueCopies::Text(const brenk::catalogue_diff::DiffReport& report) const {
    std::string text = brenk::catalogue_diff::DiffText(report);
    const std::string prefix = folder.Path().string() + "/";
    // Searching resumes at the same position, because erasing moves the following text there.
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        text.erase(at, prefix.size());
    }
    return text;
}

}  // namespace bpm::testing
