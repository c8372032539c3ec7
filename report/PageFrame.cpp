/*
 * Renders the pieces that the site's pages share: the frame around the content, links, icons,
 * previews, finding lists, page numbers and formatted numbers. A page is PageStart, its own
 * content and PageEnd, joined in that order, because the first opens the main element and the last
 * closes it. The functions read the SiteContext without changing it, so the plan, icons and
 * previews must be in place before they are called. Links to other places take a root prefix, so
 * the same function serves pages at the top and in a subfolder.
 */
#include "report/PageFrame.hpp"

#include <cmath>
#include <cstdio>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "report/Html.hpp"
#include "report/Texts.hpp"

namespace brenk::report {

// The page is percent-encoded but the anchor is added as it stands, so anchors must already be fit
// for a URL. With root "../", page "a b.html" and anchor "x" the result is "../a%20b.html#x".
std::string Href(const Place& place, std::string_view root) {
    std::string href(root);
    href += UrlPath(place.page);
    if (!place.anchor.empty()) {
        href += '#';
        href += place.anchor;
    }
    return href;
}

// The root is pasted unescaped and so must be a plain prefix such as "../". It is repeated in
// data-root, where the markup offers it to the script.
std::string PageStart(const SiteContext& site, std::string_view pageTitle, std::string_view root) {
    const std::string r(root);
    std::string page =
        "<!DOCTYPE html>\n<html lang=\"hu\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    AppendEscaped(page, pageTitle);
    page += " – ";
    AppendEscaped(page, site.title);
    page += "</title>\n<link rel=\"icon\" href=\"data:,\">\n<link rel=\"stylesheet\" href=\"" + r +
            "style.css\">\n<script src=\"" + r + "site.js\" defer></script>\n</head>\n";
    page += "<body data-root=\"" + r +
            "\">\n<header class=\"site\">\n<p class=\"site-title\"><a href=\"" + r +
            "index.html\">";
    AppendEscaped(page, site.title);
    page += "</a></p>\n<nav aria-label=\"A jelentés oldalai\">\n<ul>\n<li><a href=\"" + r +
            "index.html\">Áttekintés</a></li>\n";
    // Page 1 of each kind is linked whether or not the catalogue has such attributes, so that page
    // has to exist in every site.
    for (std::size_t k = 0; k < kAttributeKinds; ++k) {
        const auto kind = static_cast<AttributeKind>(k);
        page += "<li><a href=\"" + r + AttributePageName(kind, 1) + "\">" +
                std::string(AttributeKindTitle(kind)) + "</a></li>\n";
    }
    page += "<li><a href=\"" + r + FindingsPageName(1) +
            "\">Megállapítások</a></li>\n</ul>\n</nav>\n"
            "<div class=\"search\" id=\"search\" hidden>\n"
            "<label for=\"search-box\">Keresés</label>\n"
            "<input id=\"search-box\" type=\"search\" autocomplete=\"off\" "
            "placeholder=\"név vagy azonosító\">\n"
            "<p id=\"search-status\" aria-live=\"polite\"></p>\n"
            "<ol id=\"search-results\"></ol>\n</div>\n</header>\n<main>\n";
    return page;
}

std::string PageEnd(const SiteContext& site) {
    return "</main>\n<footer>\n<p>Készült: <time datetime=\"" + site.date.Iso() + "\">" +
           site.date.Shown() + "</time> · brenk-pm report</p>\n</footer>\n</body>\n</html>\n";
}

std::string IconHtml(const SiteContext& site, const std::string& icon, std::string_view root,
                     int size) {
    const std::string px = std::to_string(size);
    const auto found = site.icons.find(icon);
    if (found == site.icons.end()) {
        // The title tells an element that names no icon from one whose icon is not among the
        // site's files. The placeholder takes the same width and height as the image would.
        const std::string title = icon.empty() ? "nincs ikon" : "az ikon hiányzik: " + icon;
        return "<span class=\"icon missing\" style=\"width:" + px + "px;height:" + px +
               "px\" title=\"" + Escaped(title) + "\"></span>";
    }
    return "<img class=\"icon\" src=\"" + std::string(root) + UrlPath(found->second) +
           "\" alt=\"\" width=\"" + px + "\" height=\"" + px + "\">";
}

// The index counts within the list of the attribute's own kind, so the two must be kept together.
// Composite leaves the switch for the return below, which gives every path a value. The reference
// points into the catalogue's attribute and lasts no longer than that does.
const std::wstring& AttributeName(const SiteContext& site, const ElementRef& attribute) {
    const valkor::ac::AttributeDatabase& db = site.catalogue.Startup().attributes;
    switch (attribute.attributeKind) {
        case AttributeKind::Fill:
            return db.Fills()[attribute.index]->name;
        case AttributeKind::Surface:
            return db.SurfaceMaterials()[attribute.index]->name;
        case AttributeKind::BuildingMaterial:
            return db.BuildingMaterials()[attribute.index]->name;
        case AttributeKind::Composite:
            break;
    }
    return db.Composites()[attribute.index]->name;
}

std::string ElementName(const SiteContext& site, const ElementRef& element) {
    const ProductDB& db = site.catalogue.Startup().productDB;
    switch (element.kind) {
        case ElementRef::Kind::Type:
            return "típus: " + Escaped(db.GetTypes()[element.index]->name);
        case ElementRef::Kind::Family:
            return "család: " + Escaped(db.GetFamilies()[element.index]->name);
        case ElementRef::Kind::Product:
            return "termék: " + Escaped(db.GetProducts()[element.index]->name);
        case ElementRef::Kind::Variation: {
            const ProductVariation& variation = *db.GetVariations()[element.index];
            // A variation is shown by its tooltip, or by its id when the tooltip is empty, so that
            // a link to it has some text.
            return "változat: " +
                   Escaped(variation.tooltip.empty() ? variation.id : variation.tooltip);
        }
        case ElementRef::Kind::Attribute:
            return std::string(AttributeKindWord(element.attributeKind)) + ": " +
                   Escaped(AttributeName(site, element));
        case ElementRef::Kind::None:
            break;
    }
    return {};
}

std::string PreviewHtml(const SiteContext& site, const ElementRef& attribute,
                        std::string_view root) {
    // Each kind's list must have an entry for each of its attributes, with an empty string where
    // there is no preview, because position is the only key.
    const std::string& file =
        site.previews[static_cast<std::size_t>(attribute.attributeKind)][attribute.index];
    if (file.empty()) {
        return "<span class=\"preview none\">nincs előnézet</span>";
    }
    return "<img class=\"preview\" src=\"" + std::string(root) + UrlPath(file) + "\" alt=\"" +
           Escaped(AttributeName(site, attribute)) + " előnézete\" width=\"160\" height=\"160\">";
}

std::string AttributeLink(const SiteContext& site, const ElementRef& attribute,
                          std::string_view root) {
    // The attribute must have a place in the plan, as the link is made from it directly.
    const Place* place = site.plan.PlaceOf(attribute);
    return "<a href=\"" + Href(*place, root) + "\">" + Escaped(AttributeName(site, attribute)) +
           "</a>";
}

std::string ProblemListHtml(const SiteContext& site, const std::vector<std::size_t>& problems,
                            std::string_view root, bool linked) {
    if (problems.empty()) {
        return {};
    }
    const std::vector<validate::Problem>& all = site.validation.problems.All();
    std::string html = "<ul class=\"findings\">\n";
    for (const std::size_t p : problems) {
        // The same number p finds the problem here and its element in the plan, so callers pass
        // positions in All(), not positions within a page.
        const validate::Problem& problem = all[p];
        const char* severity = validate::SeverityName(problem.severity);
        const char* kind = validate::KindName(problem.kind);
        html += "<li class=\"finding ";
        // The severity and kind names go into the attributes unescaped, so they must stay free of
        // quotes, and the severity free of spaces, as it is also a class name.
        html += severity;
        html += "\" data-severity=\"";
        html += severity;
        html += "\" data-kind=\"";
        html += kind;
        html += "\"><span class=\"severity\">" + std::string(SeverityLabel(problem.severity)) +
                "</span> <span class=\"kind\">" + std::string(ProblemKindLabel(problem.kind)) +
                "</span> <span class=\"message\">";
        AppendEscaped(html, problem.message);
        html += "</span> <span class=\"where\">";
        AppendEscaped(html, problem.location.file);
        if (problem.location.line > 0) {
            html += ':' + std::to_string(problem.location.line) + ':' +
                    std::to_string(problem.location.column);
        }
        html += "</span>";
        if (linked) {
            const ElementRef& element = site.plan.ElementOfProblem(p);
            // A problem whose element has no place keeps its text and goes without a link.
            if (const Place* place = site.plan.PlaceOf(element)) {
                html += " <a class=\"element\" href=\"" + Href(*place, root) + "\">" +
                        ElementName(site, element) + "</a>";
            }
        }
        html += "</li>\n";
    }
    html += "</ul>\n";
    return html;
}

// Page 1, and also 0, has no number in its name, so the fixed links in the navigation hold however
// many pages there are.
std::string FindingsPageName(std::size_t page) {
    return page <= 1 ? std::string("findings.html") : "findings-" + std::to_string(page) + ".html";
}

std::string AttributePageName(AttributeKind kind, std::size_t page) {
    const std::string base(AttributeKindFile(kind));
    return page <= 1 ? base + ".html" : base + "-" + std::to_string(page) + ".html";
}

std::string PageNumbers(std::size_t count, std::size_t current,
                        const std::function<std::string(std::size_t)>& name) {
    if (count <= 1) {
        return {};
    }
    std::string html = "<nav class=\"pages\" aria-label=\"Oldalszámok\"><p>Oldalak:";
    for (std::size_t page = 1; page <= count; ++page) {
        const std::string number = std::to_string(page);
        if (page == current) {
            html += " <strong aria-current=\"page\">" + number + "</strong>";
        } else {
            html += " <a href=\"" + name(page) + "\">" + number + "</a>";
        }
    }
    html += "</p></nav>\n";
    return html;
}

std::string Number(double value, int decimals) {
    // Infinity and NaN have no digits to trim and are shown as a dash.
    if (!std::isfinite(value)) {
        return "–";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string shown(text);
    // Zeros are trimmed only behind a decimal point, else 100 with no decimals would become 1.
    // With 3 decimals, 2.5 goes from 2.500 to 2.5, and 30 from 30.000 through "30." to 30.
    if (shown.find('.') != std::string::npos) {
        while (shown.back() == '0') {
            shown.pop_back();
        }
        if (shown.back() == '.') {
            shown.pop_back();
        }
    }
    // A small negative value rounds to zero but keeps its sign: -0.0001 with 3 decimals gives
    // -0.000, trimmed to -0.
    if (shown == "-0") {
        shown = "0";
    }
    // The comma comes last, because the trimming above looks for a point.
    for (char& c : shown) {
        if (c == '.') {
            c = ',';
        }
    }
    return shown;
}

std::string ByteCount(std::uintmax_t bytes) {
    std::string digits = std::to_string(bytes);
    std::string shown;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where the digits still to come are a multiple of three, but not before
        // the first digit: 1234567 becomes 1 234 567. The character is a narrow no-break space, so
        // a number is not wrapped in the middle.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            shown += "\u202F";
        }
        shown += digits[i];
    }
    return shown + " bájt";
}

}  // namespace brenk::report
