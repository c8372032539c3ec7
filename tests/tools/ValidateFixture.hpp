#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/common/TempFolder.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"
#include "tools/brenk_pm/validate/Validation.hpp"

namespace bpm::testing {

// A small catalogue that validates clean: two fills, a surface, a building material, a
// composite; a type, family and product with icons and a website; a wall, slab and fill
// variation with both 2D symbols and an object variation whose library part is in the manifest.
// Tests plant one fault with Replace and validate the folder.
class ValidateFixture {
public:
    ValidateFixture();

    std::string attributes;
    std::string products;
    std::string library;
    // Icon file name -> bytes; the names the products name, copied from the bundled sample.
    std::map<std::string, std::string> icons;

    // Replaces the first `from` in `text` (which must hold it) by `to`.
    static void Replace(std::string& text, const std::string& from, const std::string& to);
    // The line (from 1) of the first `marker` in `text`; 0 when absent.
    static int LineOf(const std::string& text, const std::string& marker);

    // Writes the files into a fresh folder and validates it (without the dry run unless asked).
    brenk::validate::Validation Validate(bool dryRun = false, unsigned jobs = 1);
    // The folder of the last Validate or Write.
    std::string Write();
    const TempFolder& Folder() const { return folder; }

private:
    TempFolder folder;
};

// The problems of one kind, for assertions.
std::vector<brenk::validate::Problem> ProblemsOf(const brenk::validate::Validation& validation,
                                                 brenk::validate::ProblemKind kind);

// "file:line:col severity kind message" of every problem, for failure messages.
std::string Describe(const brenk::validate::Validation& validation);

}  // namespace bpm::testing
