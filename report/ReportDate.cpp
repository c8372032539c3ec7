/*
 * Settles the moment a report carries and turns it into text. ChooseReportDate reads the option or
 * the epoch text into seconds, and ReportDate's methods pass those seconds through Format. The
 * calendar arithmetic is done here on whole days in UTC, so neither the machine's time zone nor
 * its locale's date rules can change the result.
 */
#include "report/ReportDate.hpp"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace brenk::report {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, which puts the leap day last,
    // where it can't shift the other months.
    y -= m <= 2 ? 1 : 0;
    // Rounds down for negative years too: -1 gives era -1, where plain division would give 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // The day of a year that starts on 1 March, from 0. For 2 January, m + 9 is 10, (153 * 10 + 2)
    // / 5 is 306, and the day adds 1: 307.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// The inverse of DaysFromCivil. Months count from March here as well, so January and February get
// one year added back at the end.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Checks the length before it reads, and each character for being a digit, since from_chars alone
// would accept a shorter number such as "2" in "2-".
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, unsigned& value) {
    if (at + digits > text.size()) {
        return false;
    }
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return std::from_chars(text.data() + at, text.data() + at + digits, value).ec == std::errc();
}

std::optional<std::int64_t> WholeSeconds(std::string_view text) {
    // Twelve digits at most keeps the later arithmetic far from overflow.
    if (text.empty() || text.size() > 12) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The month must be 1 to 12, as it indexes the table; DateText tests it first.
unsigned DaysInMonth(unsigned year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<std::int64_t> DateText(std::string_view text) {
    if (!text.empty() && text.front() == '@') {
        return WholeSeconds(text.substr(1));
    }
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The order matters: the length is tested before text[4] and text[7] are read.
    if (!ReadNumber(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
        !ReadNumber(text, 5, 2, month) || text[7] != '-' || !ReadNumber(text, 8, 2, day)) {
        return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || !ReadNumber(text, 11, 2, hour) ||
            text.size() < 17 || text[13] != ':' || !ReadNumber(text, 14, 2, minute)) {
            return std::nullopt;
        }
        // Where the closing 'Z' must stand: 16 without seconds, 19 with them. Anything after it is
        // refused.
        std::size_t at = 16;
        if (at < text.size() && text[at] == ':') {
            if (!ReadNumber(text, 17, 2, second)) {
                return std::nullopt;
            }
            at = 19;
        }
        if (at + 1 != text.size() || text[at] != 'Z' || hour > 23 || minute > 59 || second > 59) {
            return std::nullopt;
        }
    }
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

std::string Format(std::int64_t seconds, const char* form) {
    // Rounds down, so that the rest is never negative: -1 gives day -1 and rest 86399, which is
    // 23:59:59 on 1969-12-31.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const std::int64_t rest = seconds - days * 86400;
    const Civil civil = CivilFromDays(days);
    char text[48];
    // The arguments' types and order must suit both forms. Shown leaves out the seconds, and
    // printf ignores a surplus argument.
    std::snprintf(text, sizeof text, form, static_cast<long long>(civil.year), civil.month,
                  civil.day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

}  // namespace

std::string ReportDate::Iso() const {
    return Format(seconds, "%04lld-%02u-%02uT%02d:%02d:%02dZ");
}

std::string ReportDate::Shown() const {
    return Format(seconds, "%04lld-%02u-%02u %02d:%02d UTC");
}

std::string_view ReportDateForms() {
    return "YYYY-MM-DD, YYYY-MM-DDTHH:MM[:SS]Z or @SECONDS (UTC)";
}

ReportDate ChooseReportDate(const std::optional<std::string>& option,
                            const std::optional<std::string>& sourceDateEpoch, std::int64_t now) {
    // Being given is what counts: an empty option is still an option, and it throws.
    if (option) {
        if (const auto seconds = DateText(*option)) {
            return {*seconds};
        }
        throw std::invalid_argument("--date \"" + *option + "\" is not a date: give " +
                                    std::string(ReportDateForms()));
    }
    if (sourceDateEpoch) {
        if (const auto seconds = WholeSeconds(*sourceDateEpoch)) {
            return {*seconds};
        }
        throw std::invalid_argument("SOURCE_DATE_EPOCH \"" + *sourceDateEpoch +
                                    "\" is not a count of seconds since 1970-01-01 UTC");
    }
    return {now};
}

}  // namespace brenk::report
