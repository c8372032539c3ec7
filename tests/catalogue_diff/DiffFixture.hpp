#pragma once

#include <filesystem>
#include <string>

#include "catalogue_diff/CatalogueChange.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {

// Two copies of the small catalogue of tests/data/diff, "old" and "new", in a folder of their
// own, for a test to edit one copy and compare.
class CatalogueCopies {
public:
    CatalogueCopies();

    std::filesystem::path Old() const { return folder / "old"; }
    std::filesystem::path New() const { return folder / "new"; }
    const TempFolder& Folder() const { return folder; }

    // Replaces the one place of `from` in the file of the new copy by `to`; fails the test when
    // the text is not there exactly once.
    void EditNew(const std::string& file, const std::string& from, const std::string& to) const;

    // The comparison of the two copies.
    brenk::catalogue_diff::DiffReport Compare() const;
    // Its text, the temporary folder left out of the places ("old/brenk_attributes.xml:12").
    std::string Text(const brenk::catalogue_diff::DiffReport& report) const;

private:
    TempFolder folder;
};

inline constexpr const char* kAttributes = "brenk_attributes.xml";
inline constexpr const char* kProducts = "Brenk_product_DB_Current.xml";

}  // namespace bpm::testing
