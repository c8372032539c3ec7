#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace brenk::validate {

// error: the add-on would fail or build a wrong element; warning: likely a mistake.
enum class Severity { Error, Warning };

// What a problem is about; the summary counts problems by kind, in this order.
enum class ProblemKind {
    Check,      // a line the add-on itself reports at start-up (brenk-pm check)
    Reference,  // a reference that resolves to nothing, or to an attribute of the wrong kind
    Duplicate,  // an index, name or identifier given twice
    Value,      // a value the loaders accept but that is wrong
    Host,       // something the host refuses: field widths, 16-bit counts, composite lines
    Usage,      // a usage of a variation that cannot be built
    DryRun,     // what creating a variation in a fresh simulated project showed
    File,       // icons, the library manifest, web addresses
    Name,       // names that differ only in case, accents or spacing
};

inline constexpr std::size_t kProblemKinds = 9;

// "error", "warning".
const char* SeverityName(Severity severity);
// "check", "reference", "duplicate", "value", "host", "usage", "dry-run", "file", "name".
const char* KindName(ProblemKind kind);

// A file of the catalogue folder, named relative to it ("brenk_attributes.xml",
// "Icons/tegla.png"), and a position in it counted from 1: the line, and the column in bytes.
// Line 0 stands for the file as a whole.
struct Location {
    std::string file;
    int line = 0;
    int column = 0;
};

struct Problem {
    Severity severity = Severity::Error;
    ProblemKind kind = ProblemKind::Check;
    Location location;
    std::string message;           // UTF-8, one line
    std::vector<std::string> ids;  // the identifiers involved, UTF-8
};

// Counts of problems by severity, overall and per kind.
struct ProblemCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::array<std::size_t, kProblemKinds> errorsByKind{};
    std::array<std::size_t, kProblemKinds> warningsByKind{};
};

// The problems of one validation, in the order they were found until Sort. Not thread-safe.
class ProblemList {
public:
    void Add(Severity severity, ProblemKind kind, Location location, std::string message,
             std::vector<std::string> ids = {});
    void Error(ProblemKind kind, Location location, std::string message,
               std::vector<std::string> ids = {}) {
        Add(Severity::Error, kind, std::move(location), std::move(message), std::move(ids));
    }
    void Warning(ProblemKind kind, Location location, std::string message,
                 std::vector<std::string> ids = {}) {
        Add(Severity::Warning, kind, std::move(location), std::move(message), std::move(ids));
    }

    // Appends the other list's problems, in their order.
    void Append(ProblemList&& other);

    // Grouped by file, the files in `fileOrder` first (in that order) and the others after them
    // by name; within a file by line and column; problems at one position keep their order.
    void Sort(const std::vector<std::string>& fileOrder);

    const std::vector<Problem>& All() const { return problems; }
    ProblemCounts Counts() const;

private:
    std::vector<Problem> problems;
};

}  // namespace brenk::validate
