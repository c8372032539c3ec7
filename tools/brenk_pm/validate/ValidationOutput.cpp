/*
 * Presents a finished Validation in three ways: as text for a reader, as JSON for a program and as
 * an exit status. All three read the same problem list and take their numbers from its Counts(),
 * so they agree with one another, and none changes the validation. The text leaves out what is
 * empty, while the JSON keeps every key.
 */
#include "tools/brenk_pm/validate/ValidationOutput.hpp"

#include <string>

#include "tools/brenk_pm/validate/ElementValues.hpp"

namespace brenk::validate {

namespace {

// kPlain resets all terminal attributes, so each coloured stretch must end with it or the colour
// runs on into the text that follows.
constexpr const char* kBold = "\033[1m";
constexpr const char* kRed = "\033[1;31m";
constexpr const char* kYellow = "\033[1;33m";
constexpr const char* kPlain = "\033[0m";

void WriteProblem(std::ostream& out, const Problem& problem, bool colour) {
    const Location& at = problem.location;
    if (colour) {
        out << kBold;
    }
    out << at.file;
    if (at.line > 0) {
        out << ':' << at.line << ':' << at.column;
    }
    out << ':';
    if (colour) {
        out << kPlain;
    }
    out << ' ';
    const bool error = problem.severity == Severity::Error;
    if (colour) {
        out << (error ? kRed : kYellow);
    }
    out << SeverityName(problem.severity) << ':';
    if (colour) {
        out << kPlain;
    }
    out << ' ' << problem.message;
    if (!problem.ids.empty()) {
        out << " [";
        for (std::size_t i = 0; i < problem.ids.size(); ++i) {
            out << (i == 0 ? "" : ", ") << problem.ids[i];
        }
        out << ']';
    }
    out << '\n';
}

}  // namespace

void WriteText(std::ostream& out, const Validation& validation, bool colour) {
    for (const Problem& problem : validation.problems.All()) {
        WriteProblem(out, problem, colour);
    }
    const ProblemCounts counts = validation.problems.Counts();
    out << "Summary: " << Counted(counts.errors, "error") << ", "
        << Counted(counts.warnings, "warning") << '\n';
    // The loop's number serves both as the index into the count arrays and as the ProblemKind
    // value, so the enumerators must run from 0 without gaps.
    for (std::size_t kind = 0; kind < kProblemKinds; ++kind) {
        const std::size_t errors = counts.errorsByKind[kind];
        const std::size_t warnings = counts.warningsByKind[kind];
        if (errors + warnings == 0) {
            continue;
        }
        std::string line = std::string("  ") + KindName(static_cast<ProblemKind>(kind)) + ":";
        // Pads the label so that the counts line up: a five-letter name takes 8 characters and
        // gets 6 blanks. resize also cuts, so a name may have at most 10 letters if a blank is to
        // remain.
        line.resize(14, ' ');
        if (errors > 0) {
            line += Counted(errors, "error");
        }
        if (warnings > 0) {
            line += (errors > 0 ? ", " : "") + Counted(warnings, "warning");
        }
        out << line << '\n';
    }
    out << "Checked " << Counted(validation.variations, "variation");
    if (validation.dryRunDone) {
        out << "; the dry run created " << Counted(validation.dryRun.selections, "selection");
    }
    out << ".\n";
}

nlohmann::ordered_json ToJson(const Validation& validation) {
    // Made an array explicitly, because a default-made value that receives no problem would be
    // written as null instead of [].
    nlohmann::ordered_json problems = nlohmann::ordered_json::array();
    for (const Problem& problem : validation.problems.All()) {
        problems.push_back({{"severity", SeverityName(problem.severity)},
                            {"kind", KindName(problem.kind)},
                            {"file", problem.location.file},
                            {"line", problem.location.line},
                            {"column", problem.location.column},
                            {"message", problem.message},
                            {"ids", problem.ids}});
    }
    const ProblemCounts counts = validation.problems.Counts();
    nlohmann::ordered_json kinds = nlohmann::ordered_json::object();
    for (std::size_t kind = 0; kind < kProblemKinds; ++kind) {
        // Kinds without problems are written too, with zeros, so a reader finds every key.
        kinds[KindName(static_cast<ProblemKind>(kind))] = {
            {"errors", counts.errorsByKind[kind]}, {"warnings", counts.warningsByKind[kind]}};
    }
    nlohmann::ordered_json summary = {{"errors", counts.errors},
                                      {"warnings", counts.warnings},
                                      {"kinds", std::move(kinds)},
                                      {"variations", validation.variations}};
    // A default-made JSON value is null, which tells a dry run not done from one that created 0
    // selections.
    summary["selections"] = validation.dryRunDone
                                ? nlohmann::ordered_json(validation.dryRun.selections)
                                : nlohmann::ordered_json();
    return {{"problems", std::move(problems)}, {"summary", std::move(summary)}};
}

int ExitStatusOf(const Validation& validation, bool strict) {
    const ProblemCounts counts = validation.problems.Counts();
    // With 0 errors and 2 warnings the status is 1 when strict and 0 otherwise.
    return counts.errors > 0 || (strict && counts.warnings > 0) ? 1 : 0;
}

}  // namespace brenk::validate
