#pragma once

#include <string_view>

#include "catalogue/SymbolChoices.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "report/SitePlan.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::report {

// The report's Hungarian words, the catalogue's language, in one place.

// The tool a usage becomes, as the dialog's usage pop-up names it.
std::string_view UsageLabel(int usage);
// "Kitöltések", ... for the pages; "kitöltés", ... for one attribute.
std::string_view AttributeKindTitle(AttributeKind kind);
std::string_view AttributeKindWord(AttributeKind kind);
// The page file of each attribute kind, without the page number.
std::string_view AttributeKindFile(AttributeKind kind);
std::string_view SeverityLabel(validate::Severity severity);
std::string_view ProblemKindLabel(validate::ProblemKind kind);
std::string_view SymbolChoiceLabel(SymbolChoice choice);
// Why the tool's defaults cannot be set.
std::string_view ShortfallText(ToolShortfall shortfall);

}  // namespace brenk::report
