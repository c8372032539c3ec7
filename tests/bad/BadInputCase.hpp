#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bpm::testing {

// One entry of tests/data/bad/cases.json: a bad input made from the ready add-on folder by a
// few edits, and what the add-on and its tools must make of it.
struct BadInputCase {
    std::string name;
    nlohmann::json entry;  // the whole table entry, as written
};

// Every case of the table, in its order. Throws std::runtime_error for a table that does not
// read (a test would then report the table, not the add-on).
std::vector<BadInputCase> LoadBadInputCases();

// The places one case's run uses, all below one fresh folder.
struct CasePlaces {
    std::filesystem::path dataFolder;  // the add-on folder: module link and data files
    std::filesystem::path special;     // the host's special folder 6
    std::filesystem::path project;     // the project the runs start from
    std::filesystem::path Module() const;
    std::filesystem::path SelectionFile() const;
};

// Turns "\xHH" escapes into the bytes they name, so that the table can hold what is not UTF-8.
std::string DecodeBytes(const std::string& text);

// The text with the case's places put in for {DATA}, {SPECIAL} and {PROJECT}.
std::string WithPlaces(std::string text, const CasePlaces& places);

// A folder that neither its permissions nor the file system's immutable flag can keep from being
// written (a superuser on a file system without the flag): the case cannot be made here.
class CannotMakeReadOnly : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Applies one edit of a case: a file of the add-on folder (or the selection file, the special
// folder or the project, by those names) replaced in part or whole, cut off, removed, made a
// folder, a FIFO or a link, re-encoded as UTF-16, grown to a size (or made a sparse file of one),
// or made read-only. Throws std::runtime_error
// for an edit that does not apply (its text not found), so that a changed sample shows, and
// CannotMakeReadOnly.
void ApplyEdit(const nlohmann::json& edit, const CasePlaces& places);

// Whether the edits left the places writable again is the caller's: this undoes what
// ApplyEdit's "readOnly" did, so that the folder can be removed.
void MakeWritableAgain(const CasePlaces& places);

// The non-empty lines of a text.
std::vector<std::string> NonEmptyLines(const std::string& text);

// Whether the line is the pattern, in which each "*" stands for any run of characters.
bool LineMatches(std::string_view pattern, std::string_view line);

// Whether `actual` holds lines that match the expected ones (LineMatches), in order, and no
// others.
bool LinesMatch(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}  // namespace bpm::testing
