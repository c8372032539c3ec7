#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "report/Blocks.hpp"
#include "report/ReportDate.hpp"
#include "report/SitePlan.hpp"
#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/LibraryParts.hpp"
#include "tools/brenk_pm/validate/Validation.hpp"

namespace brenk::report {

// What every page of one report reads: the catalogue, its validation, the plan, the report's
// title and date, the copied icons and the written previews. Pages only read it, so that they
// may be written side by side.
struct SiteContext {
    const validate::Catalogue& catalogue;
    const validate::Validation& validation;
    SitePlan& plan;
    const validate::LibraryParts& library;
    Blocks& blocks;
    std::string title;  // UTF-8
    ReportDate date;
    // The site file of each icon name the catalogue gives that validate accepts.
    std::unordered_map<std::string, std::string> icons;
    // The site file of each attribute's preview, or empty; by kind and position.
    std::array<std::vector<std::string>, kAttributeKinds> previews;
};

// A link target from a page at `root` ("" at the top, "../" one folder down).
std::string Href(const Place& place, std::string_view root);

// The page's start: the document head (lang="hu", UTF-8, the style sheet and the site's one
// script), the site's header with its navigation and the search box (shown only by the script),
// and the start of <main>. `pageTitle` is UTF-8 and escaped here.
std::string PageStart(const SiteContext& site, std::string_view pageTitle, std::string_view root);
// Closes <main> and the page, with the report's date.
std::string PageEnd(const SiteContext& site);

// The icon's image when validate accepts it, else a placeholder that says it is missing; `size`
// in CSS pixels.
std::string IconHtml(const SiteContext& site, const std::string& icon, std::string_view root,
                     int size);
// The attribute's preview image, or a placeholder.
std::string PreviewHtml(const SiteContext& site, const ElementRef& attribute,
                        std::string_view root);
// The attribute's name as a link to its entry.
std::string AttributeLink(const SiteContext& site, const ElementRef& attribute,
                          std::string_view root);
// What the element is and its name, escaped: "termék: Falazóblokk 30".
std::string ElementName(const SiteContext& site, const ElementRef& element);
// The attribute's name, UTF-16, as the model holds it.
const std::wstring& AttributeName(const SiteContext& site, const ElementRef& attribute);

// The problems as a list, each with its severity, kind, message and place in the file, and a
// link to its element's page when `linked`. Empty for no problems.
std::string ProblemListHtml(const SiteContext& site, const std::vector<std::size_t>& problems,
                            std::string_view root, bool linked);

// The most entries a list of links names on one page; the rest are counted.
inline constexpr std::size_t kListedLinks = 2000;

// The site files of the numbered pages: "findings.html", "findings-2.html", ...
std::string FindingsPageName(std::size_t page);
std::string AttributePageName(AttributeKind kind, std::size_t page);
// "Oldalak: 1 2 3" linking the numbered pages, or empty for one page.
std::string PageNumbers(std::size_t count, std::size_t current,
                        const std::function<std::string(std::size_t)>& name);

// A number as shown: at most `decimals` places, a decimal comma, no trailing zeros.
std::string Number(double value, int decimals = 3);
// A byte count with thin spaces between thousands.
std::string ByteCount(std::uintmax_t bytes);

}  // namespace brenk::report
