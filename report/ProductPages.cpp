/*
 * Builds the HTML of a product's page and of the page for variations that no product holds. Both
 * page functions open the page, hand variation indexes to one VariationWriter and close the page;
 * its Section turns each index into a self-contained block. A section draws on the site's plan for
 * anchors, attributes and findings, and on PlanToolDefaults for what a usage can set. Links in
 * these blocks start with a root prefix that must match the depth of the page being written. The
 * plan must already know the attributes' pages, since sections link to them.
 */
#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/SymbolChoices.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "catalogue/VariationUsage.hpp"
#include "report/Blocks.hpp"
#include "report/Html.hpp"
#include "report/Pages.hpp"
#include "report/Texts.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/validate/DataFileLookUp.hpp"

namespace brenk::report {

namespace {

// Leads from a product's page up to the site's root. Section takes the prefix as a parameter
// because UnlinkedPage passes an empty one.
constexpr std::string_view kRoot = "../";

// Both texts go into the markup as they are, so callers escape a value first and may pass finished
// HTML such as a link or a code element.
std::string Fact(std::string_view term, const std::string& value) {
    return "<dt>" + std::string(term) + "</dt><dd>" + value + "</dd>\n";
}

// The result is finished HTML in both cases, an escaped name or the marked word for none, so it
// can go straight into Fact.
std::string NameOrNone(const std::wstring& name) {
    return name.empty() ? std::string("<span class=\"none\">nincs</span>") : Escaped(name);
}

// What the usage's tool takes, by the plan the create carries out.
std::string ToolDefaults(const ProductVariation& variation, const ToolPlan& plan, int mode) {
    const AttributeIds& ids = variation.attributeIds;
    std::string html = "<dl class=\"facts\">\n";
    // The composite comes first and is taken only when the list holds one, since front() of an
    // empty vector is undefined. A composite plan with an empty list goes on to the building
    // material test. Here and below an index of 0 means no row is written.
    if (plan.isComposite && !ids.composites.empty()) {
        html += Fact("Szerkezet", "rétegzett: " + Escaped(ids.composites.front()));
    } else if (plan.structureIndex > 0) {
        html += Fact("Szerkezet", "építőanyag: " + Escaped(ids.buildingMaterial) + ", " +
                                      Number(plan.thickness) + " cm");
    }
    if (plan.surfaceMaterialIndex > 0) {
        html += Fact("Felület", Escaped(ids.surfaceMaterial));
    }
    // Only these four usages get a fill row. For another usage the row is left out altogether,
    // which differs from a row saying there is no fill.
    const bool takesFill = plan.usage == usage_kind::Slab || plan.usage == usage_kind::Roof ||
                           plan.usage == usage_kind::Fill || plan.usage == usage_kind::Mesh;
    if (takesFill) {
        std::string fill = "<span class=\"none\">nincs</span>";
        // An index of 0 reads differently by usage: for a slab it is shown as the vector 2D
        // symbol, while for a roof, a fill or a mesh the text stays at none. An index above 0
        // names the fill of the given symbol mode.
        if (plan.usage == usage_kind::Slab && plan.fillIndex == 0) {
            fill = "a vektoros 2D szimbólum";
        } else if (plan.fillIndex > 0) {
            fill = Escaped(SymbolFillName(ids, mode));
        }
        html += Fact("2D kitöltés", fill);
    }
    if (plan.libraryPartIndex > 0) {
        html += Fact("Könyvtári elem", Escaped(ids.gsmObject));
    }
    html += "</dl>\n";
    // The facts above are written even when the plan can't be set; this sentence then adds the
    // reasons. Two shortfalls come out as "first; second." because the separator goes before each
    // one but the first.
    if (!plan.Settable()) {
        html += "<p class=\"cannot\">Az eszköz alapértékei nem állíthatók be: ";
        for (std::size_t i = 0; i < plan.shortfalls.size(); ++i) {
            html += (i > 0 ? "; " : "") + std::string(ShortfallText(plan.shortfalls[i]));
        }
        html += ".</p>\n";
    }
    return html;
}

std::string FiguresHtml(const StructureFigures& figures) {
    // Nothing is written, not even an empty table, when there are neither figures nor missing
    // items. The caller can therefore append the result without a test of its own.
    if (figures.figures.empty() && figures.missing.empty()) {
        return {};
    }
    // With missing items but no figures the table still appears, so that its caption names the
    // structure the missing items below belong to. Layers come before the figures, with a class of
    // their own.
    std::string html = "<table class=\"figures\">\n<caption>";
    AppendEscaped(
        html, figures.structure.empty() ? std::string("A szerkezet adatai") : figures.structure);
    html += "</caption>\n<tbody>\n";
    for (const Figure& layer : figures.layers) {
        html += "<tr class=\"layer\"><th scope=\"row\">" + Escaped(layer.label) + "</th><td>" +
                Escaped(layer.value) + "</td></tr>\n";
    }
    for (const Figure& figure : figures.figures) {
        html += "<tr><th scope=\"row\">" + Escaped(figure.label) + "</th><td>" +
                Escaped(figure.value) + "</td></tr>\n";
    }
    html += "</tbody>\n</table>\n";
    for (const std::string& missing : figures.missing) {
        html += "<p class=\"missing\">Hiányzik: " + Escaped(missing) + "</p>\n";
    }
    return html;
}

// Writes the sections of one page. It keeps a reference to the site, which must outlive it, and
// one data file look-up that serves every section, so a page makes a single writer and reuses it.
class VariationWriter {
public:
    explicit VariationWriter(const SiteContext& site)
        : site(site), lookUp(site.catalogue.Startup().attributes, site.library) {}

    // The index is a position in the product database's variation list and is also the plan's key
    // for the same variation. It isn't range-checked here, so it must come from the plan. `root`
    // is the prefix from the page being written to the site's root.
    std::string Section(std::size_t index, std::string_view root) {
        const ProductVariation& variation =
            *site.catalogue.Startup().productDB.GetVariations()[index];
        // The anchor comes from the plan, so links built from the same place land on this section.
        // The heading falls back to the name when there is no tooltip, while the tooltip row
        // further down still says none.
        std::string html = "<section class=\"variation\" id=\"" +
                           site.plan.VariationPlace(index).anchor + "\" data-variation=\"" +
                           Escaped(variation.id) + "\">\n<h3>" +
                           IconHtml(site, variation.icon, root, 48) + " " +
                           Escaped(variation.tooltip.empty() ? variation.name : variation.tooltip) +
                           "</h3>\n<dl class=\"facts\">\n";
        html += Fact("Azonosító", "<code>" + Escaped(variation.id) + "</code>");
        html += Fact("Súgószöveg", NameOrNone(variation.tooltip));
        // A variation needs both a colour and a layout object here, as both are dereferenced; only
        // their names may be empty.
        html += Fact("Szín", NameOrNone(variation.color->name));
        html += Fact("Rakási minta", NameOrNone(variation.layout->name));
        // A thickness of 0 or less is shown as none rather than as a length.
        html += Fact("Vastagság", variation.thickness > 0 ? Number(variation.thickness) + " cm"
                                                          : "<span class=\"none\">nincs</span>");
        std::string symbols;
        for (const SymbolChoice choice : OfferedSymbolChoices(variation)) {
            symbols += (symbols.empty() ? "" : ", ") + std::string(SymbolChoiceLabel(choice));
        }
        html += Fact("2D szimbólumok", symbols);
        std::string usages;
        for (const auto& usage : variation.usages) {
            usages += (usages.empty() ? "" : ", ") + std::string(UsageLabel(usage->GetIndex()));
        }
        html += Fact("Használat", usages.empty() ? "<span class=\"none\">nincs</span>" : usages);
        html += "</dl>\n";

        // This list is used twice: for the previews and links here, and at the end to gather the
        // attributes' own findings.
        const std::vector<ElementRef>& attributes = site.plan.AttributesOf(index);
        html += "<h4>A létrehozott attribútumok</h4>\n";
        if (attributes.empty()) {
            html += "<p class=\"none\">Nem hoz létre attribútumot.</p>\n";
        } else {
            html += "<ul class=\"attributes\">\n";
            for (const ElementRef& attribute : attributes) {
                html += "<li><figure>" + PreviewHtml(site, attribute, root) + "<figcaption>" +
                        std::string(AttributeKindWord(attribute.attributeKind)) + ": " +
                        AttributeLink(site, attribute, root) + "</figcaption></figure></li>\n";
            }
            html += "</ul>\n";
        }

        // The mode is worked out once, from the variation's default symbol choice, and holds for
        // every usage below. The fill a usage shows is thus the default one, not that of each
        // choice listed above.
        const int mode = Symbol2DMode(variation, FlagsOf(DefaultSymbolChoice(variation)));
        for (const auto& usage : variation.usages) {
            const int kind = usage->GetIndex();
            html += "<div class=\"usage\">\n<h4>" + std::string(UsageLabel(kind)) + "</h4>\n";
            // The tool is planned afresh for each usage, since the same variation can yield
            // different defaults, and different shortfalls, as a slab than as a roof.
            html += ToolDefaults(variation, PlanToolDefaults(variation, kind, mode, lookUp), mode);
            html += FiguresHtml(site.blocks.UsageFigures(variation, kind));
            html += "</div>\n";
        }

        // A copy, because the attributes' findings are appended to it and the plan's own list must
        // stay as it is. With one finding on the variation and two on its attributes the list
        // holds three, the variation's first.
        std::vector<std::size_t> problems =
            site.plan.ProblemsOf({ElementRef::Kind::Variation, AttributeKind::Fill, index});
        for (const ElementRef& attribute : attributes) {
            const auto& own = site.plan.ProblemsOf(attribute);
            problems.insert(problems.end(), own.begin(), own.end());
        }
        if (!problems.empty()) {
            html += "<h4>Megállapítások</h4>\n" + ProblemListHtml(site, problems, root, false);
        }
        return html + "</section>\n";
    }

private:
    const SiteContext& site;
    validate::DataFileLookUp lookUp;
};

// Climbs from the product to its family and on to the type, then writes them from the top down. A
// step is left out when the parent is absent or the plan has no index for it, without dropping the
// others. The product ends the trail as plain text, since it is the current page.
std::string Breadcrumbs(const SiteContext& site, const Product& product) {
    std::string html = "<nav class=\"trail\" aria-label=\"Hely a katalógusban\"><ol>\n";
    const auto family = product.GetParent();
    const auto type = family ? family->GetParent() : nullptr;
    if (type) {
        if (const auto t = site.plan.TypeIndex(type.get())) {
            html += "<li><a href=\"" + Href(site.plan.TypePlace(*t), kRoot) + "\">" +
                    Escaped(type->name) + "</a></li>\n";
        }
    }
    if (family) {
        if (const auto f = site.plan.FamilyIndex(family.get())) {
            html += "<li><a href=\"" + Href(site.plan.FamilyPlace(*f), kRoot) + "\">" +
                    Escaped(family->name) + "</a></li>\n";
        }
    }
    html += "<li>" + Escaped(product.name) + "</li>\n</ol></nav>\n";
    return html;
}

}  // namespace

// The index serves both the database's product list and the plan, so the two must keep the same
// order. The page's file name is taken from the plan too, which keeps it equal to the target of
// links made from ProductPlace.
PageText ProductPage(const SiteContext& site, std::size_t index) {
    const Product& product = *site.catalogue.Startup().productDB.GetProducts()[index];
    std::string html = PageStart(site, valkor::ToUtf8Replacing(product.name), kRoot);
    html += Breadcrumbs(site, product);
    html += "<h1>" + IconHtml(site, product.icon, kRoot, 64) + " " + Escaped(product.name) +
            "</h1>\n<dl class=\"facts\">\n";
    html += Fact("Azonosító", "<code>" + Escaped(product.id) + "</code>");
    html += Fact("Weboldal", product.website.empty() ? "<span class=\"none\">nincs</span>"
                                                     : WebAddressHtml(product.website));
    html += Fact("Változatok", std::to_string(product.GetChildren().size()));
    html += "</dl>\n";
    // Only the findings on the product itself belong here; those of a variation and its attributes
    // appear in that variation's section.
    const auto& own = site.plan.ProblemsOf({ElementRef::Kind::Product, AttributeKind::Fill, index});
    if (!own.empty()) {
        html += "<h2>A termék megállapításai</h2>\n" + ProblemListHtml(site, own, kRoot, false);
    }
    html += "<h2>Változatok</h2>\n";
    if (product.GetChildren().empty()) {
        html += "<p class=\"none\">A terméknek nincs változata.</p>\n";
    }
    VariationWriter writer(site);
    for (const auto& variation : product.GetChildren()) {
        // A variation the plan has no index for gets no section, though the count above includes
        // it. The test is for a present index, so index 0 is written like the others.
        if (const auto v = site.plan.VariationIndex(variation.get())) {
            html += writer.Section(*v, kRoot);
        }
    }
    html += PageEnd(site);
    return {site.plan.ProductPlace(index).page, std::move(html)};
}

// Uses the same sections as a product's page, but with an empty root, since this page lies at the
// site's root. With "../" its links and images would point outside the site.
PageText UnlinkedPage(const SiteContext& site) {
    std::string html = PageStart(site, "Termék nélküli változatok", "");
    html +=
        "<h1>Termék nélküli változatok</h1>\n<p>Ezeket a változatokat a párbeszédablak nem "
        "mutatja: a termékük nincs a katalógusban.</p>\n";
    VariationWriter writer(site);
    for (const std::size_t v : site.plan.UnlinkedVariations()) {
        html += writer.Section(v, "");
    }
    html += PageEnd(site);
    return {std::string(SitePlan::kUnlinkedPage), std::move(html)};
}

}  // namespace brenk::report
