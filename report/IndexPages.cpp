/*
 * Builds the site's front page and, when the category sections are too large for it, one page per
 * category. IndexPages renders each dialog category with TypeSection, which calls FamilySection
 * for the families, and adds up the sizes before it decides where the sections go. On a split it
 * changes the type and family places in the shared plan, so a link made from those places before
 * this runs would keep the earlier page. The set of types and products met on the way then tells
 * OutsideTree what the categories leave out.
 */
#include <set>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "controller/ApplicationController.hpp"
#include "report/Html.hpp"
#include "report/Pages.hpp"
#include "report/Texts.hpp"

namespace brenk::report {

namespace {

constexpr std::size_t kCategories = ApplicationController::kCategories;

// Categories count from 0 in the code and from 1 in file names: category 0 is category-1.html.
std::string CategoryPageName(std::size_t category) {
    return "category-" + std::to_string(category + 1) + ".html";
}

// Hungarian keeps the noun singular after a number, so one form serves for 0, 1 and 5 alike. The
// word goes into the HTML unescaped, so it must be plain text without markup.
std::string CountWord(std::size_t count, const char* word) {
    return std::to_string(count) + " " + word;
}

// One family with its products, linked from a page at the top of the site.
std::string FamilySection(const SiteContext& site, const ProductFamily& family,
                          std::size_t familyIndex) {
    const SitePlan& plan = site.plan;
    std::string html = "<section class=\"family\" id=\"" + plan.FamilyPlace(familyIndex).anchor +
                       "\">\n<h3>" + IconHtml(site, family.icon, "", 32) + " ";
    html += Escaped(family.name) + " <small class=\"id\">" + Escaped(family.id) + "</small></h3>\n";
    if (family.GetChildren().empty()) {
        return html + "<p class=\"none\">Nincs terméke.</p>\n</section>\n";
    }
    html += "<ul class=\"products\">\n";
    for (const auto& product : family.GetChildren()) {
        const auto index = plan.ProductIndex(product.get());
        // A product without an index in the plan has no place to link to, so it gets no entry.
        if (!index) {
            continue;
        }
        const std::size_t findings = plan.ProductPageProblems(*index).size();
        html += "<li>" + IconHtml(site, product->icon, "", 24) + " <a href=\"" +
                Href(plan.ProductPlace(*index), "") + "\">" + Escaped(product->name) +
                "</a> <small class=\"counts\">" +
                CountWord(product->GetChildren().size(), "változat") + ", " +
                CountWord(findings, "megállapítás") + "</small></li>\n";
    }
    return html + "</ul>\n</section>\n";
}

// The section's id is the anchor the plan gives the type, so links made with Href land here. The
// caller may put the finished section on the index or on a category page; both lie at the top of
// the site, which is why the links inside use an empty root.
std::string TypeSection(const SiteContext& site, const ProductType& type, std::size_t typeIndex) {
    std::string html = "<section class=\"category\" id=\"" + site.plan.TypePlace(typeIndex).anchor +
                       "\">\n<h2>" + IconHtml(site, type.icon, "", 40) + " " + Escaped(type.name) +
                       " <small class=\"id\">" + Escaped(type.id) + "</small></h2>\n";
    if (type.GetChildren().empty()) {
        html += "<p class=\"none\">Nincs családja.</p>\n";
    }
    for (const auto& family : type.GetChildren()) {
        if (const auto f = site.plan.FamilyIndex(family.get())) {
            html += FamilySection(site, *family, *f);
        }
    }
    return html + "</section>\n";
}

std::string DataFilesSection(const SiteContext& site, const std::vector<DataFileFacts>& files) {
    const ProductDB& db = site.catalogue.Startup().productDB;
    const valkor::ac::AttributeDatabase& attributes = site.catalogue.Startup().attributes;
    std::string html =
        "<section id=\"catalogue\">\n<h2>A katalógus</h2>\n<table class=\"files\">\n<thead><tr>"
        "<th scope=\"col\">Adatfájl</th><th scope=\"col\">Méret</th><th scope=\"col\">SHA-256"
        "</th></tr></thead>\n<tbody>\n";
    for (const DataFileFacts& file : files) {
        // The name is escaped, while the digest is pasted as it stands and so must hold no markup
        // characters.
        html += "<tr><td>" + Escaped(file.name) + "</td><td>" + ByteCount(file.size) +
                "</td><td><code>" + file.sha256 + "</code></td></tr>\n";
    }
    // The totals cover the whole database, so they can exceed what the categories list.
    html += "</tbody>\n</table>\n<p>" + CountWord(db.GetTypes().size(), "típus") + ", " +
            CountWord(db.GetFamilies().size(), "család") + ", " +
            CountWord(db.GetProducts().size(), "termék") + ", " +
            CountWord(db.GetVariations().size(), "változat") + "; " +
            CountWord(attributes.Fills().size(), "kitöltés") + ", " +
            CountWord(attributes.SurfaceMaterials().size(), "felület") + ", " +
            CountWord(attributes.BuildingMaterials().size(), "építőanyag") + ", " +
            CountWord(attributes.Composites().size(), "rétegzett szerkezet") + ".</p>\n";
    html += "<p>A jelentés készült: <time datetime=\"" + site.date.Iso() + "\">" +
            site.date.Shown() + "</time>.</p>\n</section>\n";
    return html;
}

std::string FindingsSummary(const SiteContext& site) {
    const validate::ProblemCounts counts = site.validation.problems.Counts();
    std::string html = "<section id=\"summary\">\n<h2>Megállapítások</h2>\n<p>" +
                       CountWord(counts.errors, "hiba") + ", " +
                       CountWord(counts.warnings, "figyelmeztetés") + ". <a href=\"" +
                       FindingsPageName(1) +
                       "\">Az összes megállapítás</a></p>\n<table class=\"summary\">\n<thead>"
                       "<tr><th scope=\"col\">Fajta</th><th scope=\"col\">Hiba</th><th "
                       "scope=\"col\">Figyelmeztetés</th></tr></thead>\n<tbody>\n";
    // The number k is both the enum value and the position in the counts, so ProblemKind must run
    // from 0 without gaps. A kind without findings shows 0 and 0 rather than being left out.
    for (std::size_t k = 0; k < validate::kProblemKinds; ++k) {
        html += "<tr><th scope=\"row\">" +
                std::string(ProblemKindLabel(static_cast<validate::ProblemKind>(k))) + "</th><td>" +
                std::to_string(counts.errorsByKind[k]) + "</td><td>" +
                std::to_string(counts.warningsByKind[k]) + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n</section>\n";
}

// Elements that the dialog does not reach through its six categories.
std::string OutsideTree(const SiteContext& site, const ProductDB& db,
                        const std::set<const void*>& reached) {
    std::string items;
    // Types are listed without a limit; the cap below applies to products.
    for (std::size_t t = 0; t < db.GetTypes().size(); ++t) {
        if (reached.count(db.GetTypes()[t].get()) == 0) {
            items += "<li>típus: <a href=\"" + Href(site.plan.TypePlace(t), "") + "\">" +
                     Escaped(db.GetTypes()[t]->name) + "</a></li>\n";
        }
    }
    std::size_t outside = 0;
    for (std::size_t p = 0; p < db.GetProducts().size(); ++p) {
        // The left test runs first, so outside grows only for products that were not reached, and
        // it goes on growing past the limit. With 2005 such products, 2000 are listed and the line
        // after the loop reports the other 5.
        if (reached.count(db.GetProducts()[p].get()) == 0 && ++outside <= kListedLinks) {
            items += "<li>termék: <a href=\"" + Href(site.plan.ProductPlace(p), "") + "\">" +
                     Escaped(db.GetProducts()[p]->name) + "</a> <small class=\"id\">" +
                     Escaped(db.GetProducts()[p]->id) + "</small></li>\n";
        }
    }
    if (outside > kListedLinks) {
        items += "<li>és további " + CountWord(outside - kListedLinks, "termék") + "</li>\n";
    }
    if (!site.plan.UnlinkedVariations().empty()) {
        items += "<li><a href=\"" + std::string(SitePlan::kUnlinkedPage) + "\">" +
                 CountWord(site.plan.UnlinkedVariations().size(), "változat") +
                 " termék nélkül</a></li>\n";
    }
    if (items.empty()) {
        return {};
    }
    return "<section id=\"outside\">\n<h2>A párbeszédablak kategóriáin kívül</h2>\n<ul>\n" + items +
           "</ul>\n</section>\n";
}

}  // namespace

std::vector<PageText> IndexPages(SiteContext& site, const std::vector<DataFileFacts>& files) {
    const ProductDB& db = site.catalogue.Startup().productDB;
    // Holds the addresses of types and products together; families are not entered, and
    // OutsideTree does not ask about them. The pointers are only compared, never followed.
    std::set<const void*> reached;
    std::vector<std::string> categories;
    std::vector<std::string> headings;
    std::size_t size = 0;
    for (std::size_t c = 0; c < kCategories; ++c) {
        const std::wstring& key = ApplicationController::CategoryKey(c);
        const auto type = db.FindProductType(key);
        std::string section;
        // A category without a type still adds a section and a heading, so that position c in both
        // lists stands for category c when the pages are written below.
        if (!type) {
            section = "<section class=\"category\">\n<h2>" + Escaped(key) +
                      "</h2>\n<p class=\"none\">A katalógusban nincs ilyen azonosítójú típus."
                      "</p>\n</section>\n";
            headings.push_back(Escaped(key));
        } else {
            reached.insert(type.get());
            for (const auto& family : type->GetChildren()) {
                for (const auto& product : family->GetChildren()) {
                    reached.insert(product.get());
                }
            }
            // The plan must already hold every type that the database finds by a category key,
            // since the index is taken directly.
            section = TypeSection(site, *type, *site.plan.TypeIndex(type.get()));
            headings.push_back(Escaped(type->name));
        }
        // Sums the sections alone: the header, the file table and the findings summary come on top
        // of the budget.
        size += section.size();
        categories.push_back(std::move(section));
    }
    const bool split = size > kPageBudget;
    if (split) {
        // The sections move to their category's page; so do the places that link to them.
        for (std::size_t c = 0; c < kCategories; ++c) {
            const auto type = db.FindProductType(ApplicationController::CategoryKey(c));
            if (!type) {
                continue;
            }
            // Only the page is changed; the sections were rendered above with their anchors, so
            // the ids in them must stay as they are. Families get the same page as their type,
            // since they sit inside its section.
            site.plan.SetTypePage(*site.plan.TypeIndex(type.get()), CategoryPageName(c));
            for (const auto& family : type->GetChildren()) {
                if (const auto f = site.plan.FamilyIndex(family.get())) {
                    site.plan.SetFamilyPage(*f, CategoryPageName(c));
                }
            }
        }
    }

    std::string index = PageStart(site, "Áttekintés", "");
    index += "<h1>";
    AppendEscaped(index, site.title);
    index += "</h1>\n" + DataFilesSection(site, files) + FindingsSummary(site);
    index += "<section id=\"categories\">\n<h2>Kategóriák</h2>\n";
    std::vector<PageText> pages;
    if (split) {
        index += "<ol class=\"categories\">\n";
        for (std::size_t c = 0; c < kCategories; ++c) {
            // The headings were escaped when they were collected; escaping them again would show
            // the reader the entities themselves.
            index += "<li><a href=\"" + CategoryPageName(c) + "\">" + headings[c] + "</a></li>\n";
            std::string page = PageStart(site, "Kategória", "") + categories[c] + PageEnd(site);
            pages.push_back({CategoryPageName(c), std::move(page)});
        }
        index += "</ol>\n";
    } else {
        for (const std::string& section : categories) {
            index += section;
        }
    }
    index += "</section>\n" + OutsideTree(site, db, reached) + PageEnd(site);
    // The index goes to the front once the category pages are known, so it is first in the result
    // with or without a split.
    pages.insert(pages.begin(), {std::string(SitePlan::kIndexPage), std::move(index)});
    return pages;
}

}  // namespace brenk::report
