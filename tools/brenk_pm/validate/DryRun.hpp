#pragma once

#include <cstddef>

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

struct DryRunOptions {
    // Worker threads; each creates into simulated projects of its own, and all of them read the
    // one loaded catalogue. Below 1 counts as 1.
    unsigned jobs = 1;
    // A progress bar on standard error while the dry run goes, when standard error is a
    // terminal and the catalogue has more than a few hundred variations.
    bool progressOnTerminal = false;
};

struct DryRunSummary {
    std::size_t variations = 0;
    std::size_t selections = 0;  // variation x usage x 2D symbol choice, each created once
};

// Creates every variation, with every usage it enables and every 2D symbol choice the dialog
// offers for it (vector; bitmap with bitmap2DEnabled; the empty one with empty2DEnabled; none
// when neither shows), into a fresh simulated ArchiCAD project each, as brenk-pm create does:
// the variation's attributes imported, then the usage applied to the tool's defaults. What goes
// wrong (an exception, a line of the report, a host call the host refuses or an attribute
// overwritten within the create, a tool whose defaults were not set) is a finding; each distinct
// finding becomes one DryRun error at the variation of its first selection, saying how many
// selections showed it. The result does not depend on `jobs`. Never throws for what a create
// does; throws std::system_error when a thread cannot be started and std::bad_alloc when memory
// runs out.
DryRunSummary RunDryRun(const Catalogue& catalogue, const DryRunOptions& options,
                        ProblemList& problems);

}  // namespace brenk::validate
