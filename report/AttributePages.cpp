/*
 * Builds the pages of one attribute kind: a section for each attribute, packed into page bodies of
 * limited size, with the attributes nothing uses listed on the first page. AttributePages drives
 * the work and asks AttributeWriter for one section at a time, which joins facts, preview, users
 * and problems. The site plan is read and written on the way: entries take their anchors and uses
 * from it, and the page an entry lands on is recorded there. The list of unused attributes is
 * therefore put together only after the last entry has its page.
 */
#include <cstdio>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "report/Html.hpp"
#include "report/Pages.hpp"
#include "report/Texts.hpp"

namespace brenk::report {

namespace {

// The variations an attribute lists by name; the rest are counted.
constexpr std::size_t kListedUsers = 20;

// The value goes in as HTML so that callers can pass links and swatches; free text from the
// catalogue has to go through Escaped before it gets here.
std::string Fact(std::string_view term, const std::string& value) {
    return "<dt>" + std::string(term) + "</dt><dd>" + value + "</dd>\n";
}

std::string Hex(double channel) {
    const double clamped = channel < 0 ? 0 : channel > 1 ? 1 : channel;
    char text[3];
    std::snprintf(text, sizeof text, "%02x", static_cast<unsigned>(clamped * 255 + 0.5));
    return text;
}

// Writes the sections of one kind. An index is a position in the database's list of that kind, and
// the plan is asked with the same index, so the two must keep the same order.
class AttributeWriter {
public:
    AttributeWriter(const SiteContext& site, AttributeKind kind)
        : site(site), kind(kind), db(site.catalogue.Startup().attributes) {}

    // The index must be below the kind's count, as the lists are read without a bounds check. The
    // heading for problems appears only when the plan has some for this attribute.
    std::string Entry(std::size_t index) const {
        const ElementRef self = Ref(kind, index);
        std::string html = "<section class=\"attribute\" id=\"" +
                           site.plan.AttributePlace(kind, index).anchor + "\">\n<h2>" +
                           Escaped(AttributeName(site, self)) + "</h2>\n<div class=\"body\">" +
                           PreviewHtml(site, self, "") + "\n<dl class=\"facts\">\n" +
                           Details(index) + "</dl>\n</div>\n" + Users(index);
        const auto& problems = site.plan.ProblemsOf(self);
        if (!problems.empty()) {
            html += "<h3>Megállapítások</h3>\n" + ProblemListHtml(site, problems, "", false);
        }
        return html + "</section>\n";
    }

private:
    static ElementRef Ref(AttributeKind kind, std::size_t index) {
        ElementRef element;
        element.kind = ElementRef::Kind::Attribute;
        element.attributeKind = kind;
        element.index = index;
        return element;
    }

    // A link to another attribute, or "nincs".
    template <class T>
    std::string LinkTo(const std::shared_ptr<T>& attribute) const {
        if (!attribute) {
            return "<span class=\"none\">nincs</span>";
        }
        // The plan is searched by the attribute's address, not its name. An attribute it does not
        // know is still named, as plain text without a link.
        const auto element = site.plan.AttributeOf(attribute.get());
        return element ? AttributeLink(site, *element, "") : Escaped(attribute->name);
    }

    // The facts depend on the kind, and each case reads its own list. With no default label, a
    // compiler can warn when a new kind lacks a case; the empty return covers values outside the
    // enumeration.
    std::string Details(std::size_t index) const {
        switch (kind) {
            case AttributeKind::Fill: {
                const auto& fill = *db.Fills()[index];
                const std::string type = fill.TypeName();
                // A type name other than these three is shown by the general word for a fill.
                const std::string shown = type == "SymbolFill"   ? "szimbólumkitöltés"
                                          : type == "VectorFill" ? "vektoros kitöltés"
                                          : type == "ImageFill"  ? "képkitöltés"
                                                                 : "kitöltés";
                return Fact("Fajta", shown) + Fact("Szög", Number(fill.angle) + "°") +
                       Fact("Osztás", Number(fill.spacingX) + " × " + Number(fill.spacingY));
            }
            case AttributeKind::Surface: {
                const auto& surface = *db.SurfaceMaterials()[index];
                // Made of "#" and digits from Hex alone, so it can stand in the style attribute
                // unescaped. Red 1, green 0.5 and blue 0 give "#ff8000".
                const std::string colour = "#" + Hex(surface.surfaceColor.red) +
                                           Hex(surface.surfaceColor.green) +
                                           Hex(surface.surfaceColor.blue);
                return Fact("Szín", "<span class=\"swatch\" style=\"background:" + colour +
                                        "\"></span> <code>" + colour + "</code>") +
                       Fact("Kitöltés", LinkTo(surface.fill)) +
                       Fact("Textúra", surface.textureName.empty()
                                           ? std::string("<span class=\"none\">nincs</span>")
                                           : Escaped(surface.textureName));
            }
            case AttributeKind::BuildingMaterial: {
                const auto& material = *db.BuildingMaterials()[index];
                return Fact("Azonosító", Escaped(material.id)) +
                       Fact("Gyártó", Escaped(material.manufacturer)) +
                       Fact("Metszetkitöltés", LinkTo(material.cutFill) + ", toll " +
                                                   std::to_string(material.cutFillPen) +
                                                   ", háttér " +
                                                   std::to_string(material.cutFillBackgroundPen)) +
                       Fact("Metszetfelület", LinkTo(material.cutMaterial)) +
                       Fact("Hővezetési tényező λ",
                            Number(material.thermalConductivity) + " W/mK") +
                       Fact("Testsűrűség ρ", Number(material.density) + " kg/m³") +
                       Fact("Fajlagos hőkapacitás c", Number(material.heatCapacity) + " J/kgK");
            }
            case AttributeKind::Composite: {
                const auto& composite = *db.Composites()[index];
                std::string skins = "<ol class=\"skins\">\n";
                // The skins keep the composite's order, which the ordered list numbers. Thickness
                // is held in metres and shown in centimetres, so 0.125 becomes 12.5; a skin
                // without a building material still takes its line.
                for (const auto& skin : composite.skins) {
                    skins += "<li>" + LinkTo(skin.buildingMaterial) + ", " +
                             Number(skin.thickness * 100, 2) + " cm</li>\n";
                }
                skins += "</ol>";
                return Fact("Teljes vastagság", Number(composite.totalThickness * 100, 2) + " cm") +
                       Fact("Rétegek", skins);
            }
        }
        return {};
    }

    std::string Users(std::size_t index) const {
        const std::vector<std::size_t>& users = site.plan.UsersOf(kind, index);
        if (users.empty()) {
            // No variation names the attribute, yet it may be in use through another one, such as
            // a fill through a surface. Only when the plan denies that too is it marked unused.
            return site.plan.Used(kind, index)
                       ? "<p class=\"users\">Változat nem nevezi meg; egy másik attribútum "
                         "hivatkozik rá.</p>\n"
                       : "<p class=\"users unused\">Egyetlen változat sem használja.</p>\n";
        }
        const auto& variations = site.catalogue.Startup().productDB.GetVariations();
        std::string html = "<p class=\"users\">Használja " + std::to_string(users.size()) +
                           " változat:</p>\n<ul class=\"users\">\n";
        // The users are positions in the list of variations. With 23 of them, 20 get a link and
        // the closing line counts the other 3.
        for (std::size_t i = 0; i < users.size() && i < kListedUsers; ++i) {
            const ProductVariation& variation = *variations[users[i]];
            html += "<li><a href=\"" + Href(site.plan.VariationPlace(users[i]), "") + "\">" +
                    Escaped(variation.tooltip.empty() ? variation.id : variation.tooltip) +
                    "</a></li>\n";
        }
        if (users.size() > kListedUsers) {
            html += "<li>és további " + std::to_string(users.size() - kListedUsers) +
                    " változat</li>\n";
        }
        return html + "</ul>\n";
    }

    // Held by reference, so the site must outlive the writer, and the writer sees what is recorded
    // in it between two calls of Entry.
    const SiteContext& site;
    AttributeKind kind;
    const valkor::ac::AttributeDatabase& db;
};

std::size_t CountOf(const valkor::ac::AttributeDatabase& db, AttributeKind kind) {
    switch (kind) {
        case AttributeKind::Fill:
            return db.Fills().size();
        case AttributeKind::Surface:
            return db.SurfaceMaterials().size();
        case AttributeKind::BuildingMaterial:
            return db.BuildingMaterials().size();
        case AttributeKind::Composite:
            // Composite shares the return after the switch, which gives every path a value.
            break;
    }
    return db.Composites().size();
}

}  // namespace

std::vector<PageText> AttributePages(SiteContext& site, AttributeKind kind) {
    const std::size_t count = CountOf(site.catalogue.Startup().attributes, kind);
    const AttributeWriter writer(site, kind);
    // Starting with one empty body means that a kind without attributes still gets a page, which
    // then says there are none.
    std::vector<std::string> bodies(1);
    for (std::size_t i = 0; i < count; ++i) {
        std::string entry = writer.Entry(i);
        // A new page begins when the entry would take the current one over the budget. The test
        // for an empty body lets an entry larger than the budget have a page to itself without
        // leaving a blank one before it. Only entries count towards the budget, not the page's
        // head or the list of unused attributes.
        if (!bodies.back().empty() && bodies.back().size() + entry.size() > kPageBudget) {
            bodies.emplace_back();
        }
        bodies.back() += entry;
        // Comes after a possible new body, so that bodies.size() is the number, counted from 1, of
        // the page that has just taken the entry.
        site.plan.SetAttributePage(kind, i, AttributePageName(kind, bodies.size()));
    }

    std::string unused;
    std::size_t unusedCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The count goes up for every unused attribute, also past the limit, while only those
        // within it are linked. Were the limit 3 and five unused, three links and a line for the
        // other 2 would follow.
        if (!site.plan.Used(kind, i) && ++unusedCount <= kListedLinks) {
            ElementRef element;
            element.kind = ElementRef::Kind::Attribute;
            element.attributeKind = kind;
            element.index = i;
            unused += "<li>" + AttributeLink(site, element, "") + "</li>\n";
        }
    }
    if (unusedCount > kListedLinks) {
        unused += "<li>és további " + std::to_string(unusedCount - kListedLinks) +
                  ", mindegyik a saját helyén jelölve</li>\n";
    }

    const std::string title(AttributeKindTitle(kind));
    const auto name = [kind](std::size_t page) { return AttributePageName(kind, page); };
    std::vector<PageText> pages;
    for (std::size_t p = 0; p < bodies.size(); ++p) {
        std::string html = PageStart(site, title, "");
        html += "<h1>" + title + "</h1>\n<p>" + std::to_string(count) + " " +
                std::string(AttributeKindWord(kind)) + " az attribútumfájlban.</p>\n";
        if (p == 0) {
            html += "<section class=\"unused\">\n<h2>Amit egyetlen változat sem használ</h2>\n";
            html += unused.empty() ? "<p>Mindegyiket használja valamelyik változat.</p>\n"
                                   : "<ul>\n" + unused + "</ul>\n";
            html += "</section>\n";
        }
        html += PageNumbers(bodies.size(), p + 1, name);
        if (count == 0) {
            html += "<p class=\"none\">Nincs ilyen attribútum.</p>\n";
        }
        html += bodies[p];
        html += PageEnd(site);
        // The file name must come from the same function and number as the page recorded in the
        // plan, or links to the entries would miss it.
        pages.push_back({name(p + 1), std::move(html)});
    }
    return pages;
}

}  // namespace brenk::report
