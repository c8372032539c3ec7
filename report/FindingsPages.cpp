/*
 * Builds the findings pages: the validation's problems, in the order they are held, are rendered
 * to HTML in batches and packed into page bodies limited by kPageBudget. The bodies come first and
 * the pages second, because the numbered links at the top of each page need the final count. A
 * page with findings also carries a hidden filter form, whose checkbox values are the same
 * severity and kind names that ProblemListHtml puts on the list items.
 */
#include "report/Html.hpp"
#include "report/Pages.hpp"
#include "report/Texts.hpp"

namespace brenk::report {

namespace {

// The values come from SeverityName and KindName, as do data-severity and data-kind in
// ProblemListHtml; the two must stay equal for a box to match its findings. Every box starts
// checked.
std::string Filter() {
    std::string html =
        "<div class=\"filter\" id=\"findings-filter\" hidden>\n<fieldset>\n<legend>Súlyosság"
        "</legend>\n";
    for (const validate::Severity severity :
         {validate::Severity::Error, validate::Severity::Warning}) {
        const std::string name = validate::SeverityName(severity);
        html += "<label><input type=\"checkbox\" name=\"severity-" + name +
                "\" data-filter=\"severity\" value=\"" + name + "\" checked> " +
                std::string(SeverityLabel(severity)) + "</label>\n";
    }
    html += "</fieldset>\n<fieldset>\n<legend>Fajta</legend>\n";
    for (std::size_t k = 0; k < validate::kProblemKinds; ++k) {
        const auto kind = static_cast<validate::ProblemKind>(k);
        const std::string name = validate::KindName(kind);
        html += "<label><input type=\"checkbox\" name=\"kind-" + name +
                "\" data-filter=\"kind\" value=\"" + name + "\" checked> " +
                std::string(ProblemKindLabel(kind)) + "</label>\n";
    }
    html += "</fieldset>\n<p id=\"findings-shown\" aria-live=\"polite\"></p>\n</div>\n";
    return html;
}

}  // namespace

std::vector<PageText> FindingsPages(SiteContext& site) {
    const std::vector<validate::Problem>& problems = site.validation.problems.All();
    std::vector<std::string> bodies;
    std::vector<std::size_t> batch;
    std::string body;
    for (std::size_t p = 0; p < problems.size(); ++p) {
        batch.push_back(p);
        // Each problem's text is small: the batch is measured every few hundred.
        if (batch.size() % 500 == 0 || p + 1 == problems.size()) {
            std::string part = ProblemListHtml(site, batch, "", true);
            // A batch is never cut, so a page passes the budget only when a single batch is larger
            // by itself. With 1200 problems the batches are 500, 500 and 200.
            if (!body.empty() && body.size() + part.size() > kPageBudget) {
                bodies.push_back(std::move(body));
                body.clear();
            }
            body += part;
            batch.clear();
        }
    }
    // With no problems, one empty body still makes findings.html, which PageStart links from each
    // page's navigation.
    if (!body.empty() || bodies.empty()) {
        bodies.push_back(std::move(body));
    }

    const validate::ProblemCounts counts = site.validation.problems.Counts();
    std::vector<PageText> pages;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const std::size_t number = i + 1;
        std::string html = PageStart(site, "Megállapítások", "");
        html += "<h1>Megállapítások</h1>\n<p>A kiadás előtti ellenőrzés (validate) " +
                std::to_string(counts.errors) + " hibát és " + std::to_string(counts.warnings) +
                " figyelmeztetést talált.</p>\n";
        html += PageNumbers(bodies.size(), number, FindingsPageName);
        if (problems.empty()) {
            html += "<p class=\"clean\">Nincs megállapítás.</p>\n";
        } else {
            html += Filter();
            html += "<div id=\"findings\">\n" + bodies[i] + "</div>\n";
        }
        html += PageEnd(site);
        pages.push_back({FindingsPageName(number), std::move(html)});
    }
    return pages;
}

}  // namespace brenk::report
