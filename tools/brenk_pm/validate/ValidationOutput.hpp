#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

#include "tools/brenk_pm/validate/Validation.hpp"

namespace brenk::validate {

// One problem a line, "FILE:LINE:COL: error: message [ids]" ("FILE: warning: ..." for a whole
// file), in the validation's order, then the summary: counts by severity and by kind, and what
// was checked. With colour, terminal escapes mark the positions and severities.
void WriteText(std::ostream& out, const Validation& validation, bool colour);

// {"problems": [{severity, kind, file, line, column, message, ids}], "summary": {errors,
// warnings, kinds: {KIND: {errors, warnings}}, variations, selections}}; line and column 0 for
// a whole file, selections null without the dry run.
nlohmann::ordered_json ToJson(const Validation& validation);

// 0 without errors (and, when strict, without warnings), else 1.
int ExitStatusOf(const Validation& validation, bool strict);

}  // namespace brenk::validate
