#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace brenk::report {

// What `brenk-pm report` is asked to do.
struct ReportRequest {
    std::string dataFolder;  // UTF-8; the catalogue, as validate reads it
    std::string outFolder;   // the site's folder: new, empty, or an earlier report
    std::string title;       // the catalogue's name as the site shows it; empty: the default
    // --date, else SOURCE_DATE_EPOCH, else the clock (see ChooseReportDate).
    std::optional<std::string> date;
    std::optional<std::string> sourceDateEpoch;
    unsigned jobs = 1;  // threads of the validation and of the pages
};

// What was written, for the command's summary and the measurements.
struct ReportResult {
    std::filesystem::path index;  // the site's index.html, absolute
    std::size_t files = 0;
    std::uintmax_t bytes = 0;
    std::string largestFile;
    std::uintmax_t largestSize = 0;
    std::uintmax_t searchIndexSize = 0;
    std::size_t problems = 0;
    std::size_t errors = 0;
};

inline constexpr char kDefaultTitle[] = "Brenk termékkatalógus";

// Validates the catalogue as `brenk-pm validate` does and writes the whole site: the index, a
// page per product, a page per attribute kind, the findings, the search index, the icons
// validate accepts and the attributes' previews. The site replaces the folder only once it is
// whole. Throws ReportError for a folder that cannot take the report (checked before the
// catalogue is read) or a file that cannot be written, std::invalid_argument for a bad date,
// valkor::OverlappingRunFiles when the folder and the catalogue's overlap, and what brenk-pm
// check throws for a catalogue that cannot be loaded; the folder is unchanged then.
ReportResult WriteReport(const ReportRequest& request);

}  // namespace brenk::report
