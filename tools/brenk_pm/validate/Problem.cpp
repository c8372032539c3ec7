/*
 * Collects the problems of a validation, puts them in report order and counts them. Add and Append
 * only add at the end, so the list keeps the order of finding until Sort regroups it; Counts works
 * on the list in either state.
 */
#include "tools/brenk_pm/validate/Problem.hpp"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace brenk::validate {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

const char* KindName(ProblemKind kind) {
    switch (kind) {
        case ProblemKind::Check:
            return "check";
        case ProblemKind::Reference:
            return "reference";
        case ProblemKind::Duplicate:
            return "duplicate";
        case ProblemKind::Value:
            return "value";
        case ProblemKind::Host:
            return "host";
        case ProblemKind::Usage:
            return "usage";
        case ProblemKind::DryRun:
            return "dry-run";
        case ProblemKind::File:
            return "file";
        case ProblemKind::Name:
            return "name";
    }
    return "?";
}

void ProblemList::Add(Severity severity, ProblemKind kind, Location location, std::string message,
                      std::vector<std::string> ids) {
    problems.push_back({severity, kind, std::move(location), std::move(message), std::move(ids)});
}

void ProblemList::Append(ProblemList&& other) {
    problems.insert(problems.end(), std::make_move_iterator(other.problems.begin()),
                    std::make_move_iterator(other.problems.end()));
    // The moved-from problems would otherwise stay in the other list as hollow entries.
    other.problems.clear();
}

void ProblemList::Sort(const std::vector<std::string>& fileOrder) {
    // A file missing from `fileOrder` gets the rank fileOrder.size(), after all listed ones. With
    // {"b", "a"}, b ranks 0, a 1, and c and d both 2, so their names decide.
    const auto rank = [&fileOrder](const std::string& file) {
        const auto found = std::find(fileOrder.begin(), fileOrder.end(), file);
        return static_cast<std::size_t>(found - fileOrder.begin());
    };
    std::stable_sort(problems.begin(), problems.end(), [&](const Problem& a, const Problem& b) {
        const Location& x = a.location;
        const Location& y = b.location;
        return std::forward_as_tuple(rank(x.file), x.file, x.line, x.column) <
               std::forward_as_tuple(rank(y.file), y.file, y.line, y.column);
    });
}

ProblemCounts ProblemList::Counts() const {
    ProblemCounts counts;
    for (const Problem& problem : problems) {
        // The kind's number is the array index, so a kind added to the enum needs kProblemKinds
        // raised with it.
        const auto kind = static_cast<std::size_t>(problem.kind);
        if (problem.severity == Severity::Error) {
            ++counts.errors;
            ++counts.errorsByKind[kind];
        } else {
            ++counts.warnings;
            ++counts.warningsByKind[kind];
        }
    }
    return counts;
}

}  // namespace brenk::validate
