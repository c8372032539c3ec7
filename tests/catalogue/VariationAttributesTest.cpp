/*
 * Checks how the attribute names of a product variation are found in an attribute database, and
 * how surface materials get their fill from the variations that name both. The fixture shares its
 * attribute objects with the database, so a test can compare pointers and see a changed fill on
 * the object itself. Collecting appends what it finds to a list, while binding goes through the
 * variations of a ProductDB and writes the found fill into the surface material. Problems come out
 * as text, and also as records when a list for them is passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "catalogue/ProductDB.hpp"
#include "support/LoadProblem.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using valkor::ac::Attribute;

// T cannot be deduced from the name, so each call spells it out. The pointer keeps its concrete
// type, which lets a test reach members such as fill.
template <class T>
std::shared_ptr<T> Named(const std::wstring& name) {
    auto attribute = std::make_shared<T>();
    attribute->name = name;
    return attribute;
}

// One attribute of each kind, plus a second vector fill and surface material.
class VariationAttributes : public ::testing::Test {
protected:
    std::shared_ptr<valkor::ac::VectorFillAttribute> vectorFill =
        Named<valkor::ac::VectorFillAttribute>(L"Vonalas");
    std::shared_ptr<valkor::ac::VectorFillAttribute> otherFill =
        Named<valkor::ac::VectorFillAttribute>(L"Pontozott");
    std::shared_ptr<valkor::ac::ImageFillAttribute> imageFill =
        Named<valkor::ac::ImageFillAttribute>(L"Kép");
    std::shared_ptr<valkor::ac::SurfaceMaterialAttribute> surface =
        Named<valkor::ac::SurfaceMaterialAttribute>(L"Tégla felület");
    std::shared_ptr<valkor::ac::BuildingMaterialAttribute> material =
        Named<valkor::ac::BuildingMaterialAttribute>(L"Kerámia");
    std::shared_ptr<valkor::ac::CompositeAttribute> wall30 =
        Named<valkor::ac::CompositeAttribute>(L"Fal 30");
    std::shared_ptr<valkor::ac::CompositeAttribute> wall38 =
        Named<valkor::ac::CompositeAttribute>(L"Fal 38");
    // Must stay below the attributes: members are initialised in the order of their declaration,
    // and this one copies the pointers. The groups are fills, surface materials, building
    // materials and composites.
    valkor::ac::AttributeDatabase attributes{
        {vectorFill, otherFill, imageFill}, {surface}, {material}, {wall30, wall38}};

    // The list starts empty, so the result is what a single call adds. Error text stays in the
    // shared database and adds up over the calls of one test.
    std::vector<std::shared_ptr<Attribute>> Collect(const AttributeIds& ids) {
        ProductVariation variation;
        variation.attributeIds = ids;
        std::vector<std::shared_ptr<Attribute>> collected;
        variation.CollectAttributes(attributes, collected);
        return collected;
    }
};

// The names are given with the building material before the surface material, but the surface is
// collected first.
TEST_F(VariationAttributes, CollectsInTheFixedOrderAndRepeatsDuplicates) {
    const auto all = Collect({L"Tárgy",
                              L"Vonalas",
                              L"Kép",
                              L"Kerámia",
                              L"Tégla felület",
                              {L"Fal 38", L"Fal 30", L"Fal 38"}});
    // Shared pointers compare by address, so these must be the very objects of the fixture.
    // Composites keep their listed order, repeats included: 38, 30, 38.
    const std::vector<std::shared_ptr<Attribute>> expected = {
        vectorFill, imageFill, surface, material, wall38, wall30, wall38};
    EXPECT_EQ(all, expected);

    // The fill and the bitmap slot search the same group, so a vector fill is found from both and
    // comes twice.
    const auto twice = Collect({L"", L"Vonalas", L"Vonalas", L"", L"", {}});
    EXPECT_EQ(twice, (std::vector<std::shared_ptr<Attribute>>{vectorFill, vectorFill}));

    // Empty names are skipped without an error line.
    EXPECT_TRUE(Collect({}).empty());
    EXPECT_EQ(attributes.ErrorText(), "") << "the library part is not an attribute";
}

TEST_F(VariationAttributes, MissingNamesAreReportedOncePerVariationAndSkipped) {
    // One entry is there beforehand to show that collecting keeps what the list already holds.
    std::vector<std::shared_ptr<Attribute>> collected = {otherFill};
    ProductVariation variation;
    // A fill name is looked up among fills only, and case and blanks count.
    variation.attributeIds = {L"",      L"Kerámia",       L"kép",
                              L"Nincs", L"Tégla felület", {L"Fal 30 ", L"Fal 30"}};
    valkor::LoadProblemList records;
    // This call gets no record list, so its four problems reach the error text only. That is why
    // the text holds the four lines twice below and the records hold them once.
    variation.CollectAttributes(attributes, collected);
    variation.CollectAttributes(attributes, collected, &records);

    // Each call finds just the surface and the second composite, so that pair follows the first
    // entry twice.
    const std::vector<std::shared_ptr<Attribute>> expected = {otherFill, surface, wall30, surface,
                                                              wall30};
    EXPECT_EQ(collected, expected) << "the list is appended to, not replaced";
    const std::string lines =
        "Attribute was not found in xml: Kerámia\n"
        "Attribute was not found in xml: kép\n"
        "Attribute was not found in xml: Nincs\n"
        "Attribute was not found in xml: Fal 30 \n";
    EXPECT_EQ(attributes.ErrorText(), lines + lines);
    // The records say which of the variation's resources each line is about.
    std::string recorded;
    std::vector<std::string> fields;
    for (const valkor::LoadProblem& record : records.All()) {
        recorded += record.line + "\n";
        fields.emplace_back(record.field);
        EXPECT_EQ(record.kind, valkor::LoadProblemKind::MissingAttribute);
        EXPECT_EQ(record.object, &variation);
        // The second id of a record is the missing name as it was written, trailing blank
        // included.
        EXPECT_EQ("Attribute was not found in xml: " + record.ids.at(1), record.line);
    }
    EXPECT_EQ(recorded, lines);
    EXPECT_EQ(fields,
              (std::vector<std::string>{"fill2d", "bitmap2d", "buildingMaterial", "composite"}));
}

// Sets the two names that binding works with. The caller can still fill in others, such as the
// composites, before adding the variation to a catalogue.
std::shared_ptr<ProductVariation> Variation(const std::wstring& fill, const std::wstring& surface) {
    auto variation = std::make_shared<ProductVariation>();
    variation->attributeIds.fill2D = fill;
    variation->attributeIds.surfaceMaterial = surface;
    return variation;
}

TEST_F(VariationAttributes, BindingGivesTheSurfaceTheLastVariationsFill) {
    // A fill that no variation names, so the final check proves that binding replaced it.
    surface->fill = imageFill;
    ProductDB db;
    db.AddProductVariation(Variation(L"Vonalas", L"Tégla felület"));
    db.AddProductVariation(Variation(L"Vonalas", L""));
    // An unknown surface material leaves binding nothing to write to, and it is passed over
    // without a line in either error text. The first variation sets the vector fill and the fourth
    // replaces it with the other one.
    db.AddProductVariation(Variation(L"Vonalas", L"Ismeretlen"));
    db.AddProductVariation(Variation(L"Pontozott", L"Tégla felület"));
    std::ostringstream errors;
    db.BindSurfaceMaterialFills(attributes, errors);
    EXPECT_EQ(surface->fill, otherFill);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(attributes.ErrorText(), "");
}

TEST_F(VariationAttributes, SurfaceWithoutFoundFillIsReportedAndKeepsItsFill) {
    surface->fill = imageFill;
    ProductDB db;
    db.AddProductVariation(Variation(L"", L"Tégla felület"));
    // The name exists, but as a surface material. Fills are searched by themselves, so this counts
    // as not found, just like the empty name above.
    db.AddProductVariation(Variation(L"Tégla felület", L"Tégla felület"));
    std::ostringstream errors;
    valkor::LoadProblemList records;
    db.BindSurfaceMaterialFills(attributes, errors, &records);
    // Stops the test here on a wrong count, since the loop below indexes both records.
    ASSERT_EQ(records.All().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const valkor::LoadProblem& record = records.All()[i];
        EXPECT_EQ(record.kind, valkor::LoadProblemKind::UnboundSurfaceMaterial);
        EXPECT_EQ(record.object, db.GetVariations()[i].get());
        EXPECT_STREQ(record.field, "fill2d");
        EXPECT_EQ(record.ids, (std::vector<std::string>{"", "Tégla felület"}));
    }
    EXPECT_EQ(surface->fill, imageFill);
    EXPECT_EQ(errors.str(),
              "No 2D_fill entry for Surface material Tégla felület\n"
              "No 2D_fill entry for Surface material Tégla felület\n");
}

// The start-up's pass over the whole catalogue looks each name up once and remembers the
// previous variation's names; it must still say and bind exactly what each variation's own
// check and bind do, repeated names, missing ones and long composite lists included.
TEST_F(VariationAttributes, TheCataloguePassSaysAndBindsWhatEachVariationDoes) {
    const auto other = Named<valkor::ac::SurfaceMaterialAttribute>(L"Másik felület");
    struct Row {
        const wchar_t* fill;
        const wchar_t* surface;
        std::vector<std::wstring> composites;
    };
    // Traced by row: the first surface gets the vector fill from rows one and two and keeps it
    // when "Nincs" fails in row three. The second one has no fill after row four and gets the
    // other fill in row five. Row six names no surface, and row seven names an unknown one, so
    // neither binds anything.
    const std::vector<Row> rows = {
        {L"Vonalas", L"Tégla felület", {L"Fal 30", L"Fal 38"}},
        {L"Vonalas", L"Tégla felület", {L"Fal 30", L"Fal 38"}},
        {L"Nincs", L"Tégla felület", {L"Fal 30", L"Hiányzó"}},
        {L"Nincs", L"Másik felület", {L"Fal 38", L"Fal 30", L"Fal 38", L"Fal 30", L"Hiányzó"}},
        {L"Pontozott", L"Másik felület", {}},
        {L"Vonalas", L"", {L"Hiányzó"}},
        {L"Pontozott", L"Ismeretlen", {L"Hiányzó"}},
    };
    ProductDB db;
    for (const Row& row : rows) {
        auto variation = Variation(row.fill, row.surface);
        variation->attributeIds.composites = row.composites;
        db.AddProductVariation(variation);
    }

    // Each variation by itself, with the surfaces' fills as they end.
    const auto run = [&](bool wholePass) {
        // A new database for each run lets the error text start empty. The surfaces are shared by
        // both runs, so their fills must be set back here, or the second run would start from the
        // results of the first.
        valkor::ac::AttributeDatabase database{
            {vectorFill, otherFill}, {surface, other}, {material}, {wall30, wall38}};
        surface->fill = imageFill;
        other->fill = nullptr;
        valkor::LoadProblemList records;
        std::ostringstream bound;
        if (wholePass) {
            // The check has to come first, because the bind works from the bindings it returns
            // instead of looking the names up again.
            const auto bindings = db.CheckAttributeNames(database, &records);
            db.BindSurfaceMaterialFills(bindings, bound, &records);
        } else {
            // Needed only as a target for the call; the test looks at the problems reported, not
            // at the attributes collected.
            std::vector<std::shared_ptr<Attribute>> scratch;
            for (const auto& variation : db.GetVariations()) {
                variation->CollectAttributes(database, scratch, &records);
            }
            db.BindSurfaceMaterialFills(database, bound, &records);
        }
        std::string said = database.ErrorText() + "|" + bound.str() + "|";
        for (const valkor::LoadProblem& record : records.All()) {
            const auto& all = db.GetVariations();
            // Turns the address in the record into the variation's index, which makes the text
            // readable and the two runs comparable. An object outside the catalogue would show as
            // 7, the number of rows.
            const auto at = std::find_if(all.begin(), all.end(), [&](const auto& variation) {
                return variation.get() == record.object;
            });
            said +=
                record.line + " " + record.field + " " + std::to_string(at - all.begin()) + "\n";
        }
        // The tuple holds copies of the pointers, so the fills of the first run survive the reset
        // in the second.
        return std::make_tuple(said, surface->fill, other->fill);
    };
    const auto each = run(false);
    const auto whole = run(true);
    EXPECT_EQ(std::get<0>(whole), std::get<0>(each));
    EXPECT_EQ(std::get<1>(whole), vectorFill) << "the third variation's fill is not found";
    EXPECT_EQ(std::get<2>(whole), otherFill);
    EXPECT_EQ(std::get<1>(each), std::get<1>(whole));
    EXPECT_EQ(std::get<2>(each), std::get<2>(whole));
    // Rows three and four each miss a fill and a composite, row six a composite, row seven a
    // surface and a composite: seven lines. Row four lists its missing composite after four found
    // ones. The two bind lines come from rows three and four, whose surfaces exist but whose fill
    // does not.
    EXPECT_NE(std::get<0>(whole).find("Attribute was not found in xml: Nincs\n"
                                      "Attribute was not found in xml: Hiányzó\n"
                                      "Attribute was not found in xml: Nincs\n"
                                      "Attribute was not found in xml: Hiányzó\n"
                                      "Attribute was not found in xml: Hiányzó\n"
                                      "Attribute was not found in xml: Ismeretlen\n"
                                      "Attribute was not found in xml: Hiányzó\n|"
                                      "No 2D_fill entry for Surface material Tégla felület\n"
                                      "No 2D_fill entry for Surface material Másik felület\n|"),
              std::string::npos)
        << std::get<0>(whole);
}

}  // namespace
}  // namespace bpm::testing
