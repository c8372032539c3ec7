#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brenk::report {

// When a report was made, in seconds since 1970-01-01 UTC.
struct ReportDate {
    std::int64_t seconds = 0;

    // "2027-01-02T20:03:00Z", for a <time> element.
    std::string Iso() const;
    // "2027-01-02 20:03 UTC".
    std::string Shown() const;
};

// The date of a report: `option` when given ("YYYY-MM-DD", "YYYY-MM-DDTHH:MM[:SS]Z" with 'T' or
// a space, or "@SECONDS"), else `sourceDateEpoch` when given (the SOURCE_DATE_EPOCH convention:
// whole seconds), else `now`. Throws std::invalid_argument naming the text and what it should be
// for either text that is not such a date, so that a reproducible build never falls back to the
// clock unnoticed.
ReportDate ChooseReportDate(const std::optional<std::string>& option,
                            const std::optional<std::string>& sourceDateEpoch, std::int64_t now);

// The rule ChooseReportDate gives in its message, for the option's help.
std::string_view ReportDateForms();

}  // namespace brenk::report
